#pragma once
// The row of multiplier walls behind the last arena. Read from content/settings/WallsSettings.json.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/settings/Vector3Record.h"

#include <string>

namespace Game {

class WallView;

struct WallsSettings {
    /// One wall of the row, copied TotalWalls times when the walls are made; empty: the standard wall.
    Zelmo::Template<WallView> WallTemplate{"", nullptr};
    /// Walls in the row; must equal the upgrades' TotalMultipliers, or the labels stop matching the target.
    int32_t TotalWalls = 10;
    /// Seconds one wall takes to rise, and between the starts of two walls.
    float ShowWallDuration = 0.35f;
    float ShowWallDelay = 0.05f;
    /// World units a wall rises from below the track.
    float WallHeight = 4;
    /// World units between two walls, and from the row's origin to the first.
    float WallsSpacing = 6;
    /// Seconds a broken wall's bricks keep falling before they freeze.
    float StopPhysicsDelay = 2;
    /// Metres per second of the bricks that burst off the wall the boss's body hits.
    Zelmo::FloatRange LastWallImpulseRange{6, 12};
    /// From the last arena's centre to the row's origin, in the arena's frame.
    Vector3Record ArenaOffset{0, 0, 8};
    QV_FIELDS(WallsSettings, WallTemplate, TotalWalls, ShowWallDuration, ShowWallDelay, WallHeight, WallsSpacing, StopPhysicsDelay,
              LastWallImpulseRange, ArenaOffset);

    void Check(qv::RecordReader& reader) const {
        reader.Require(TotalWalls >= 1, "TotalWalls", "must be at least 1");
        reader.Require(ShowWallDuration > 0, "ShowWallDuration", "must be above 0");
        reader.Require(ShowWallDelay >= 0, "ShowWallDelay", "must not be negative");
        reader.Require(WallsSpacing > 0, "WallsSpacing", "must be above 0");
        reader.Require(StopPhysicsDelay >= 0, "StopPhysicsDelay", "must not be negative");
        reader.Require(LastWallImpulseRange.Min <= LastWallImpulseRange.Max, "LastWallImpulseRange", "Min must not exceed Max");
    }
};

}  // namespace Game
