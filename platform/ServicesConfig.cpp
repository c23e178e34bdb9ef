#include "platform/ServicesConfig.h"

#include "engine/core/Log.h"

#include <cmath>
#include <system_error>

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
    try {
        return ReadRecordFile<ServicesConfig>(path);
    } catch (const std::exception& e) {
        Log::Error("[Services] {} (the defaults are used)", e.what());
        return {};
    }
}

}  // namespace qv::platform
