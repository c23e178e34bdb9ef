#include "platform/ServicesConfig.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace qv::platform {

namespace {
bool IsDelay(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= 3600; }
}  // namespace

void AdsConfig::Check(RecordReader& reader) const {
    reader.Require(IsDelay(initializeDelaySeconds), "initializeDelaySeconds", "must be 0 to 3600 seconds");
    reader.Require(IsDelay(videoSeconds), "videoSeconds", "must be 0 to 3600 seconds");
    reader.Require(IsDelay(interstitialSeconds), "interstitialSeconds", "must be 0 to 3600 seconds");
}

void StoreConfig::Check(RecordReader& reader) const {
    reader.Require(IsDelay(delaySeconds), "delaySeconds", "must be 0 to 3600 seconds");
    reader.Require(IsDelay(pendingSeconds), "pendingSeconds", "must be 0 to 3600 seconds");
    reader.Require(std::isfinite(price) && price >= 0, "price", "must be a price of 0 or more");
    reader.Require(currency.size() == 3, "currency", "must be a three-letter currency code");
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& folder) {
    const auto path = folder / kFileName;
    std::error_code error;
    if (folder.empty() || !std::filesystem::exists(path, error)) return {};
    const std::string name = path.string();
    Json json;
    try {
        json = Json::Parse(ReadTextFile(path), name);
    } catch (const std::exception& e) {
        Log::Error("[Services] {} (the defaults are used)", e.what());
        return {};
    }
    if (!json.IsObject()) {
        Log::Error("[Services] {}: expected an object, found {} (the defaults are used)", name,
                   Json::TypeName(json.GetType()));
        return {};
    }
    // Each value is read on its own, so one bad value costs only itself: every one is reported by name and
    // keeps its default, and the rest of the file still counts. A section's rules are checked as each value
    // joins it, so a value that breaks one is the value reported.
    ServicesConfig config;
    auto readOne = [&](const std::string& section, const std::string& key, const Json& value) {
        Json one = Json::Object();
        if (key.empty()) {
            one.AsObject().emplace_back(section, value);
        } else {
            Json inner = Json::Object();
            inner.AsObject().emplace_back(key, value);
            one.AsObject().emplace_back(section, std::move(inner));
        }
        ServicesConfig candidate = config;
        try {
            ReadJson(one, candidate, name);
        } catch (const std::exception& e) {
            Log::Error("[Services] {} (its default is used)", e.what());
            return;
        }
        if (section == "remote") {
            for (auto& [remoteName, remoteValue] : candidate.remote) config.remote[remoteName] = remoteValue;
        } else {
            config = std::move(candidate);
        }
    };
    std::vector<std::string_view> sections;
    auto collect = [&](std::string_view field, const auto&) { sections.push_back(field); };
    config.Fields(collect);
    for (const auto& [section, value] : json.AsObject()) {
        if (!value.IsObject() || std::find(sections.begin(), sections.end(), section) == sections.end()) {
            readOne(section, {}, value);  // reported once: a section that is no object, or no section at all
            continue;
        }
        for (const auto& [key, item] : value.AsObject()) readOne(section, key, item);
    }
    return config;
}

}  // namespace qv::platform
