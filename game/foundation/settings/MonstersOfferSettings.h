#pragma once
// When the monsters offer comes and how many monsters it gives, read from
// content/settings/MonstersOfferSettings.json.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct MonstersOfferSettings {
    /// Monsters in one offer, and the fewest candidates that make an offer.
    int32_t MonstersInOffer = 2;
    /// Levels in the cycle, and the cycle's level (0-based) that brings the offer.
    int32_t CycleSize = 6;
    int32_t TargetCycleLevel = 1;
    QV_FIELDS(MonstersOfferSettings, MonstersInOffer, CycleSize, TargetCycleLevel);

    void Check(qv::RecordReader& reader) const {
        reader.Require(MonstersInOffer >= 1, "MonstersInOffer", "must be at least 1");
        reader.Require(CycleSize >= 1, "CycleSize", "must be at least 1");
        reader.Require(TargetCycleLevel >= 0 && TargetCycleLevel < CycleSize, "TargetCycleLevel",
                       "must lie inside the cycle (0 to CycleSize - 1)");
    }
};

}  // namespace Game
