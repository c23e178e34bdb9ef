#pragma once
// The button that removes advertisements.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct NoAdsButtonSettings {
    /// Level number from which it shows.
    int32_t AvailableFromLevel = 2;
    /// Radians a second.
    float ShakeSpeed = 0;
    /// Degrees.
    float ShakeAmplitude = 0;
    QV_FIELDS(NoAdsButtonSettings, AvailableFromLevel, ShakeSpeed, ShakeAmplitude);
};

}  // namespace Game
