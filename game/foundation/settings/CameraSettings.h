#pragma once
// How the game's camera pointer follows the run. Read from content/settings/CameraSettings.json.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/Float3.h"

#include <vector>

namespace Game {

struct CameraSettings {
    /// Share of the hero's sideways offset the pointer follows; 1 keeps the hero centred, 0 keeps the
    /// track centred (and lets a hero at the edge drift off a narrow screen).
    float OffsetScale = 0.5f;
    /// Per second: how fast the pointer's sideways offset catches up.
    float OffsetLerpSpeed = 4;
    /// Seconds of the glides to the boss, to the arena and back to the road after a gym arena.
    float BossFocusDuration = 1;
    float ArenaReachingDuration = 1;
    float GymArenaWinDuration = 0.8f;
    /// Share per physics step by which the running camera's offset follows the companion's growth.
    float FollowLerpSpeed = 0.05f;
    /// The running camera's offset from the pointer at no growth and at full growth, metres.
    std::vector<float> FollowMinOffset{0, 7.5f, -9};
    std::vector<float> FollowMaxOffset{0, 10, -13};
    QV_FIELDS(CameraSettings, OffsetScale, OffsetLerpSpeed, BossFocusDuration, ArenaReachingDuration, GymArenaWinDuration,
              FollowLerpSpeed, FollowMinOffset, FollowMaxOffset);

    void Check(qv::RecordReader& reader) const {
        RequireFloat3(reader, FollowMinOffset, "FollowMinOffset");
        RequireFloat3(reader, FollowMaxOffset, "FollowMaxOffset");
        for (auto [value, name] : {std::pair{BossFocusDuration, "BossFocusDuration"}, {ArenaReachingDuration, "ArenaReachingDuration"},
                                   {GymArenaWinDuration, "GymArenaWinDuration"}})
            reader.Require(value > 0, name, "must be above 0 (every tween lasts more than 0)");
    }
};

}  // namespace Game
