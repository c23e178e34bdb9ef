#pragma once
// The one-time offer of a hat for a video: whether it runs, from which level, how often, and which hat the
// first offer picks. Read from content/settings/OneTimeOfferSettings.json.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct OneTimeOfferSettings {
    bool IsEnabled = true;
    /// The iteration of the first offer: it picks the hat (see SkinShopModel::GetNotOwnedSkinData).
    int32_t FirstIterationIndex = 0;
    /// Level number (from 0) of the first level that may bring an offer.
    int32_t AvailableFromLevel = 3;
    /// Seconds between two offers.
    int64_t CooldownSeconds = 86400;
    QV_FIELDS(OneTimeOfferSettings, IsEnabled, FirstIterationIndex, AvailableFromLevel, CooldownSeconds);

    void Check(qv::RecordReader& reader) const {
        reader.Require(FirstIterationIndex >= 0, "FirstIterationIndex", "must not be negative");
        reader.Require(CooldownSeconds >= 0, "CooldownSeconds", "must not be negative");
    }
};

}  // namespace Game
