#pragma once
// How the hero runs, steers, leans, is hurt and comes back. Distances are track units (metres); a "step" is
// one physics step of 1/60 s. Read from content/settings/HeroSettings.json.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/settings/AnimationData.h"
#include "game/foundation/settings/Float3.h"

#include <string>
#include <vector>

namespace Game {

struct HeroSettings {
    /// The hero's place in an arena, in the arena's frame; x must be 0 so the hero stands behind the squad's
    /// middle. BossFightPosition is used on boss levels.
    std::vector<float> FightPosition{0, 0, -5};
    std::vector<float> BossFightPosition{0, 0, -4};
    /// Distance before the track's end where the developer shortcut puts the hero.
    float FastFightingDistance = 20;
    /// Sideways offset per full screen width of swipe. Too low makes the hero feel heavy; above ~3 x
    /// MaxMoveOffsetX a twitch throws it across the track.
    float SwipeSpeedX = 6;
    /// Largest offset either side of the middle; beyond the track's half width the hero runs off its edge.
    float MaxMoveOffsetX = 2.4f;
    /// Track distance per step (0.15 is 9 units a second); also the arena walk's step per frame.
    float RunningSpeedZ = 0.15f;
    /// Largest sideways speed, units a second.
    float RunningSpeedX = 12;
    /// Share of the remaining sideways gap closed per step; 1 or more jumps at once (limited by RunningSpeedX).
    float RunningLerpX = 0.3f;
    /// Sideways speed of the arrow keys, units a second.
    float KeyboardRunningSpeed = 6;
    /// Seconds for the run to ramp back to full speed after a won gym arena.
    float GymArenaWinAccelerationDuration = 1;
    /// Sideways change per step that gives the full lean; 0 would divide by zero (refused).
    float RotationOffsetX = 0.08f;
    /// Full lean, degrees of yaw.
    float MaxRotationY = 25;
    /// Share of the remaining lean closed per step.
    float RotationLerpSpeed = 0.2f;
    /// Seconds of the turn when the hero takes its arena place.
    float RotationTime = 0.25f;
    /// Push-back distance and its seconds after an obstacle hit.
    float ImpactDistance = 3;
    float ImpactDuration = 0.45f;
    /// Seconds and shape (0 to 1 over the share of the time) of the red hit flash.
    float ImpactEffectDuration = 0.6f;
    Zelmo::AnimationCurve ImpactEffectCurve;
    /// Seconds the hero stands after a revive on the track, then seconds to reach full speed.
    float ReviveAccelerationDelay = 0.25f;
    float ReviveAccelerationDuration = 1;
    /// Sizes of the upgrade and revive bursts.
    float UpgradeEffectScale = 0.9f;
    float ReviveEffectScale = 1.25f;
    /// Seconds of a cross-fade that the table does not name.
    float DefaultAnimationFade = 0.2f;
    std::vector<AnimationData> Animations;
    std::vector<AnimationFadeData> Transitions;
    QV_FIELDS(HeroSettings, FightPosition, BossFightPosition, FastFightingDistance, SwipeSpeedX, MaxMoveOffsetX, RunningSpeedZ,
              RunningSpeedX, RunningLerpX, KeyboardRunningSpeed, GymArenaWinAccelerationDuration, RotationOffsetX,
              MaxRotationY, RotationLerpSpeed, RotationTime, ImpactDistance, ImpactDuration, ImpactEffectDuration,
              ImpactEffectCurve, ReviveAccelerationDelay, ReviveAccelerationDuration, UpgradeEffectScale, ReviveEffectScale,
              DefaultAnimationFade, Animations, Transitions);

    qv::Vec3 GetFightPosition(LevelType type) const {
        return ToVec3(type == LevelType::Boss ? BossFightPosition : FightPosition);
    }

    /// The triggers the hero plays; each must have an animation.
    static constexpr AnimationTrigger kUsedTriggers[] = {AnimationTrigger::Idle,    AnimationTrigger::Running,
                                                         AnimationTrigger::Dying,   AnimationTrigger::Upgrade,
                                                         AnimationTrigger::Winning, AnimationTrigger::Damage,
                                                         AnimationTrigger::Happiness, AnimationTrigger::Posing};

    void Check(qv::RecordReader& reader) const {
        RequireFloat3(reader, FightPosition, "FightPosition");
        RequireFloat3(reader, BossFightPosition, "BossFightPosition");
        reader.Require(FightPosition.size() == 3 && FightPosition[0] == 0, "FightPosition", "x must be 0");
        reader.Require(RotationOffsetX > 0, "RotationOffsetX", "must be above 0");
        reader.Require(RunningSpeedZ > 0, "RunningSpeedZ", "must be above 0");
        reader.Require(MaxMoveOffsetX >= 0, "MaxMoveOffsetX", "may not be negative");
        for (auto [value, name] : {std::pair{ImpactDuration, "ImpactDuration"}, {ImpactEffectDuration, "ImpactEffectDuration"},
                                   {RotationTime, "RotationTime"}, {ReviveAccelerationDuration, "ReviveAccelerationDuration"},
                                   {GymArenaWinAccelerationDuration, "GymArenaWinAccelerationDuration"}})
            reader.Require(value > 0, name, "must be above 0 (every tween lasts more than 0)");
        for (AnimationTrigger trigger : kUsedTriggers) {
            bool found = false;
            for (const AnimationData& a : Animations)
                if (ParseAnimationTrigger(a.Trigger) == trigger) found = true;
            reader.Require(found, "Animations", "must give a clip for " + std::string(AnimationTriggerName(trigger)));
        }
    }
};

}  // namespace Game
