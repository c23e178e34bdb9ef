#pragma once
// The game camera's follow offsets and the durations of its moves, in world units and seconds.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct CameraSettings {
    float OffsetScale = 0;
    float OffsetLerpSpeed = 0;
    float BossFocusDuration = 0;
    float ArenaReachingDuration = 0;
    float GymArenaWinDuration = 0;
    float FollowLerpSpeed = 0;
    qv::Vec3 FollowMinOffset{0};
    qv::Vec3 FollowMaxOffset{0};
    QV_FIELDS(CameraSettings, OffsetScale, OffsetLerpSpeed, BossFocusDuration, ArenaReachingDuration, GymArenaWinDuration, FollowLerpSpeed, FollowMinOffset, FollowMaxOffset);
};

}  // namespace Game
