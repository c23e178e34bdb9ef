/*
 * Keeps the log as lines in memory and mirrors them to a file. The constructor reads back an
 * earlier file, Write adds a line to both, and once the byte count passes the limit Trim drops
 * lines from the front and rewrites the file from memory. The count must change together with the
 * lines, since it alone decides when to trim.
 */
#include "platform/ServiceLog.h"

#include "engine/core/Log.h"
#include "engine/serialization/Record.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qv::platform {

namespace {
bool IsSecret(std::string_view name) {
    return std::find(std::begin(ServiceLog::kSecretNames), std::end(ServiceLog::kSecretNames), name) !=
           std::end(ServiceLog::kSecretNames);
}
}  // namespace

ServiceLog::ServiceLog(std::filesystem::path folder, size_t maxBytes) : _maxBytes(std::max<size_t>(maxBytes, 1024)) {
    if (folder.empty()) return;
    _path = folder / kFileName;
    std::ifstream in(_path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        _bytes += line.size() + 1;
        _lines.push_back(std::move(line));
    }
    if (_bytes > _maxBytes) Trim();
}

void ServiceLog::Write(std::string_view service, std::string_view call, const Json& arguments) {
    Json line = Json::Object();
    line["service"] = Json(service);
    line["call"] = Json(call);
    // An argument called "service" or "call" is skipped, so it cannot overwrite the two entries
    // set above.
    if (arguments.IsObject())
        for (const auto& [name, value] : arguments.AsObject())
            if (name != "service" && name != "call") line[name] = IsSecret(name) ? Json("<given>") : value;
    std::string text = line.Dump();
    _bytes += text.size() + 1;
    _lines.push_back(text);
    if (_bytes > _maxBytes) {
        // Trim rewrites the file from _lines, which already holds the new line; appending as well
        // would record it twice.
        Trim();
        return;
    }
    if (_path.empty()) return;
    std::ofstream out(_path, std::ios::app);
    out << text << '\n';
    if (!out) Log::Warning("[Services] cannot append to {}", _path.string());
}

void ServiceLog::Trim() {
    // Cutting below the limit keeps full rewrites rare: with 262144 bytes the target is 196608, so
    // about 64 KiB of new lines fit before the next one.
    const size_t target = _maxBytes / 4 * 3;
    while (_bytes > target && !_lines.empty()) {
        _bytes -= _lines.front().size() + 1;
        _lines.pop_front();
    }
    if (_path.empty()) return;
    std::ostringstream text;
    for (const auto& line : _lines) text << line << '\n';
    try {
        WriteTextFileAtomically(_path, text.str());
    } catch (const std::exception& e) {
        Log::Warning("[Services] cannot rewrite {}: {}", _path.string(), e.what());
    }
}

}  // namespace qv::platform
