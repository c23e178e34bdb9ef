#pragma once
// The boss of regular and gym levels: where it fights, how it falls through the walls, and its animations.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/AnimationData.h"

#include <string>
#include <vector>

namespace Game {

struct BossSettings {
    /// Arena-local world units.
    qv::Vec3 FightPosition{0};
    /// Direction of the kick.
    qv::Vec3 FallingImpulseNormal{0};
    float HighFallingImpulse = 0;
    float LowFallingImpulse = 0;
    /// Seconds.
    float FallingDuration = 0;
    /// Seconds; FlyingSpeed x FallingDelay must stay below the gap to the next wall.
    float FallingDelay = 0;
    /// World units a second.
    float FlyingSpeed = 0;
    /// Material names.
    std::vector<std::string> DefaultMaterials;
    std::vector<std::string> GymMaterials;
    std::vector<AnimationData> _animations;
    std::vector<AnimationFadeData> _transitions;
    QV_FIELDS(BossSettings, FightPosition, FallingImpulseNormal, HighFallingImpulse, LowFallingImpulse, FallingDuration, FallingDelay, FlyingSpeed, DefaultMaterials, GymMaterials, _animations, _transitions);

    const std::vector<AnimationData>& Animations() const { return _animations; }
    const std::vector<AnimationFadeData>& Transitions() const { return _transitions; }
};

}  // namespace Game
