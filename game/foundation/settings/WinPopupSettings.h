#pragma once
// The win popup: its reward count-up and the multiplier gauge.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Game {

/// One wedge of the gauge: the multiplier it pays up to MaxAngle degrees either side of upright.
struct GaugeWedgeData {
    float Multiplier = 1;
    float MaxAngle = 0;
    QV_FIELDS(GaugeWedgeData, Multiplier, MaxAngle);
};

struct WinPopupSettings {
    std::vector<FormatRuleData> RewardsFormatter;
    /// Seconds of the reward count-up, and before it.
    float ScoreTweenDuration = 0;
    float ScoreTweenDelay = 0;
    float HideDelay = 0;
    /// Level number from which the gauge shows.
    int32_t GaugeAvailableFromLevel = 0;
    /// The needle's swing: radians a second of its sine's phase, and degrees either side.
    float GaugeSpeed = 0;
    float GaugeMaxAngle = 0;
    /// Ascending MaxAngle, matching the dial's art.
    std::vector<GaugeWedgeData> GaugeWedges;
    QV_FIELDS(WinPopupSettings, RewardsFormatter, ScoreTweenDuration, ScoreTweenDelay, HideDelay, GaugeAvailableFromLevel,
              GaugeSpeed, GaugeMaxAngle, GaugeWedges);

    /// The first wedge whose MaxAngle reaches |angle|, else the last. Throws std::logic_error with no wedges.
    float GetGaugeMultiplier(float angle) const {
        if (GaugeWedges.empty()) throw std::logic_error("WinPopupSettings: the gauge has no wedges");
        for (const GaugeWedgeData& wedge : GaugeWedges)
            if (wedge.MaxAngle >= std::fabs(angle)) return wedge.Multiplier;
        return GaugeWedges.back().Multiplier;
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(!GaugeWedges.empty(), "GaugeWedges", "must hold at least one wedge");
        for (size_t i = 1; i < GaugeWedges.size(); ++i)
            reader.Require(GaugeWedges[i].MaxAngle > GaugeWedges[i - 1].MaxAngle, "GaugeWedges[" + std::to_string(i) + "].MaxAngle",
                           "wedges must ascend");
    }
};

}  // namespace Game
