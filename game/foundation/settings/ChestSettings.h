#pragma once
// The bonus level's chest and its fireworks.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct ChestSettings {
    /// Arena-local world units.
    qv::Vec3 Position{0};
    /// Seconds between shots.
    float FireworksInterval = 0;
    /// Seconds.
    float FireworksDelay = 0;
    /// Seconds a shot flies before it bursts.
    float FireworksLifetime = 0.6f;
    QV_FIELDS(ChestSettings, Position, FireworksInterval, FireworksDelay, FireworksLifetime);
};

}  // namespace Game
