#pragma once
// The power bar of the finale: taps fill it, it drains, and its value is the squad's power.
#include "engine/serialization/Record.h"

namespace Game {

struct PowerBarSettings {
    /// Fill a tap adds, 0..1; 1 or more fills it with the first tap.
    float IncreaseStep = 0;
    /// Fill lost a second of scaled time while charging.
    float DecreaseSpeed = 0;
    /// Seconds of scaled time the player may tap.
    float ChargeDuration = 0;
    /// Seconds from the end of charging to the hide.
    float HideDelay = 0;
    QV_FIELDS(PowerBarSettings, IncreaseStep, DecreaseSpeed, ChargeDuration, HideDelay);

    void Check(qv::RecordReader& reader) const {
        reader.Require(IncreaseStep > 0, "IncreaseStep", "must be above 0");
        reader.Require(DecreaseSpeed >= 0, "DecreaseSpeed", "must not be negative");
        reader.Require(ChargeDuration > 0, "ChargeDuration", "must be above 0");
    }
};

}  // namespace Game
