#pragma once
// The record of every call the game makes to an outside service: `services.log` in the save folder, one JSON
// line a call, such as
//
//     {"service":"ads","call":"ShowRewarded","placement":"FreeUpgrade"}
//
// It is bounded: when the file passes kMaxBytes (256 KiB, about 3000 lines) the oldest lines are dropped until
// it holds at most three quarters of that, so a long session neither fills the phone nor loses recent calls.
// Secrets never reach it: an argument whose name is in kSecretNames (tokens, advertising ids) is written as
// "<given>" whatever the caller passes, so the log says one was given, not what.
//
// Lifetime: owned by the services; an empty folder keeps the lines in memory only (tests, editor).
#include "engine/serialization/Json.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv::platform {

class ServiceLog {
public:
    static constexpr size_t kMaxBytes = 256 * 1024;
    static constexpr const char* kFileName = "services.log";
    static constexpr std::string_view kSecretNames[] = {"token", "deviceToken", "pushToken", "advertisingId",
                                                        "userId", "receipt"};

    /// Continues the folder's log when one exists. `maxBytes` below 1 KiB is raised to 1 KiB.
    explicit ServiceLog(std::filesystem::path folder, size_t maxBytes = kMaxBytes);

    /// Appends one line. `arguments` is an object of names and values, or null.
    void Write(std::string_view service, std::string_view call, const Json& arguments = {});

    const std::deque<std::string>& Lines() const { return _lines; }
    size_t Bytes() const { return _bytes; }
    const std::filesystem::path& Path() const { return _path; }

private:
    void Trim();

    std::filesystem::path _path;
    size_t _maxBytes;
    std::deque<std::string> _lines;
    size_t _bytes = 0;  // of _lines, each with its line feed
};

}  // namespace qv::platform
