/*
 * Holds named integers, each with a default and an optional set value that wins over it. The set
 * value comes from the configured map at registration or later from the override handler, and
 * Value picks between the two at each call. A name must be registered before it is read.
 */
#include "platform/LocalRemoteConfig.h"

#include <charconv>
#include <stdexcept>

namespace qv::platform {

LocalRemoteConfig::LocalRemoteConfig(ServiceLog& log, ServiceOverrides& overrides,
                                     std::map<std::string, int> configured)
    : _log(log), _overrides(overrides), _configured(std::move(configured)) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    // The handlers capture this, so none may stay registered after the object is gone.
    for (const auto& [name, entry] : _entries) _overrides.Unregister("remote." + name);
}

void LocalRemoteConfig::Register(std::string name, int defaultValue) {
    _log.Write("remote", "Register", Json(Json::ObjectType{{"name", Json(name)}, {"default", Json(defaultValue)}}));
    auto& entry = _entries[name];
    entry.defaultValue = defaultValue;
    // Registering a name again replaces its default but keeps a value that was already set.
    if (auto it = _configured.find(name); it != _configured.end() && !entry.set) entry.set = it->second;
    _overrides.Register("remote." + name, "an integer", [this, name](std::string_view text) {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only
        // the end check rejects it.
        if (error != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("remote." + name + ": expected an integer, found '" + std::string(text) + "'");
        _entries[name].set = value;
    });
}

int LocalRemoteConfig::Value(std::string_view name) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) throw std::out_of_range("remote value '" + std::string(name) + "' was never registered");
    const int value = it->second.set.value_or(it->second.defaultValue);
    _log.Write("remote", "Value", Json(Json::ObjectType{{"name", Json(name)}, {"value", Json(value)}}));
    return value;
}

}  // namespace qv::platform
