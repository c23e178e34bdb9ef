#pragma once
// The hero on the track: running and steering, the impact of an obstacle, the revive, and its animations.
// RunningSpeedZ is distance a physics step (0.15 is 9 world units a second).
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "game/foundation/datatypes/AnimationData.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <vector>

namespace Game {

struct HeroSettings {
    /// Arena-local world units; x must be 0.
    qv::Vec3 FightPosition{0};
    qv::Vec3 BossFightPosition{0};
    /// World units.
    float FastFightingDistance = 0;
    /// World units per screen width swiped.
    float SwipeSpeedX = 0;
    /// World units either side of the centre line.
    float MaxMoveOffsetX = 0;
    /// World units a physics step.
    float RunningSpeedZ = 0;
    float RunningSpeedX = 0;
    float RunningLerpX = 0;
    float KeyboardRunningSpeed = 0;
    /// Seconds.
    float GymArenaWinAccelerationDuration = 0;
    float RotationOffsetX = 0;
    /// Degrees.
    float MaxRotationY = 0;
    float RotationLerpSpeed = 0;
    /// Seconds.
    float RotationTime = 0.25f;
    /// World units the hero is pushed back by an obstacle.
    float ImpactDistance = 0;
    /// Seconds.
    float ImpactDuration = 0;
    /// Seconds.
    float ImpactEffectDuration = 0;
    Zelmo::AnimationCurve ImpactEffectCurve;
    /// Seconds.
    float ReviveAccelerationDelay = 0.25f;
    /// Seconds.
    float ReviveAccelerationDuration = 1;
    float UpgradeEffectScale = 0.9f;
    float ReviveEffectScale = 1.25f;
    /// Seconds of a cross-fade no transition names.
    float DefaultAnimationFade = 0;
    std::vector<AnimationData> _animations;
    std::vector<AnimationFadeData> _transitions;
    QV_FIELDS(HeroSettings, FightPosition, BossFightPosition, FastFightingDistance, SwipeSpeedX, MaxMoveOffsetX, RunningSpeedZ, RunningSpeedX, RunningLerpX, KeyboardRunningSpeed, GymArenaWinAccelerationDuration, RotationOffsetX, MaxRotationY, RotationLerpSpeed, RotationTime, ImpactDistance, ImpactDuration, ImpactEffectDuration, ImpactEffectCurve, ReviveAccelerationDelay, ReviveAccelerationDuration, UpgradeEffectScale, ReviveEffectScale, DefaultAnimationFade, _animations, _transitions);

    const qv::Vec3& GetFightPosition(LevelType type) const { return type == LevelType::Boss ? BossFightPosition : FightPosition; }
    const std::vector<AnimationData>& Animations() const { return _animations; }
    const std::vector<AnimationFadeData>& Transitions() const { return _transitions; }
    void Check(qv::RecordReader& reader) const { reader.Require(FightPosition.x == 0, "FightPosition", "x must be 0"); }
};

}  // namespace Game
