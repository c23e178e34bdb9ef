/*
 * One process-wide state holds the sinks and the verbose flag. Write prints to standard error,
 * then passes the message to the sinks in the order they were added; LogCapture is one such sink
 * and stores copies.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace qv {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool verbose = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (level != LogLevel::Info || state.verbose) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    // Sinks get Info messages even when verbose is off.
    for (auto& entry : state.sinks) entry.sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    state.sinks.push_back({state.nextId, std::move(sink)});
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }

// The id counter is not reset, so a LogCapture that outlives this call cannot remove a newer sink
// by its old id.
void Log::ResetSinks() {
    State().sinks.clear();
    State().verbose = false;
}

LogCapture::LogCapture(LogLevel minimum) {
    // The sink holds this object's address, so the destructor has to remove it.
    _sink = Log::AddSink([this, minimum](LogLevel level, std::string_view message) {
        if (static_cast<int>(level) >= static_cast<int>(minimum)) _messages.emplace_back(message);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& message : _messages)
        if (message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace qv
