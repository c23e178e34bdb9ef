#pragma once
// Logging for the whole game. Messages go to every sink; the default sink writes to standard error.
// Tests and the playtest driver add a sink to see errors: an error in the log fails a playtest.
//
//     qv::Log::Warning("[HeroController] no spline for level {}", index);
//
// Sinks are process-wide; ResetSinks() restores the default so one process can start the game many times.
//
//     qv::LogCapture errors(qv::LogLevel::Error);   // collects while it lives
//     LoadLevel("broken.json");
//     EXPECT_TRUE(errors.Contains("broken.json"));
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    /// Returns an id for RemoveSink. A sink may not add or remove sinks while it is called.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Whether the default sink prints Info lines (warnings and errors always print).
    static void SetVerbose(bool verbose);
    static void ResetSinks();
};

/// Collects the messages at or above a level while it lives. A ResetSinks() in between ends the collecting.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Warning);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Messages() const { return _messages; }
    bool Contains(std::string_view text) const;
    void Clear() { _messages.clear(); }

private:
    std::vector<std::string> _messages;
    int _sink = 0;
};

}  // namespace qv
