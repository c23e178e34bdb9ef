#pragma once
// The multiplier walls the boss is kicked through.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"

#include <cstdint>

namespace Game {

class WallView;

struct WallsSettings {
    Zelmo::Template<WallView> WallTemplate;
    /// Must equal the upgrades' TotalMultipliers, or walls show no value.
    int32_t TotalWalls = 10;
    /// Seconds.
    float ShowWallDuration = 0;
    /// Seconds between two walls rising.
    float ShowWallDelay = 0;
    /// World units.
    float WallHeight = 0;
    /// World units between walls.
    float WallsSpacing = 0;
    /// Seconds after the last break before bricks freeze.
    float StopPhysicsDelay = 0;
    Zelmo::FloatRange LastWallImpulseRange;
    /// World units from the main arena to the first wall.
    qv::Vec3 ArenaOffset{0};
    QV_FIELDS(WallsSettings, WallTemplate, TotalWalls, ShowWallDuration, ShowWallDelay, WallHeight, WallsSpacing, StopPhysicsDelay, LastWallImpulseRange, ArenaOffset);

    void Check(qv::RecordReader& reader) const { reader.Require(TotalWalls >= 1, "TotalWalls", "must be at least 1"); }
};

}  // namespace Game
