#pragma once
// Pick-ups on the track: how they bob and spin while they wait, and their pick-up tween.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <vector>

namespace Game {

struct CollectablesAnimationPreset {
    CollectableType Type = CollectableType::Unknown;
    /// World units of the bob.
    float MovingAmplitudeY = 0;
    /// Radians a second of the bob.
    float MovingSpeedY = 0;
    /// Phase of the bob per world unit along the track, so rows ripple.
    float DistanceFactor = 0;
    /// Degrees a second about the vertical axis.
    float RotationSpeed = 0;
    QV_FIELDS(CollectablesAnimationPreset, Type, MovingAmplitudeY, MovingSpeedY, DistanceFactor, RotationSpeed);
};

struct CollectablesSettings {
    /// Seconds of the pick-up shrink.
    float SizeTweenTime = 0;
    /// Seconds.
    float HideDelay = 0;
    std::vector<CollectablesAnimationPreset> _presets;
    QV_FIELDS(CollectablesSettings, SizeTweenTime, HideDelay, _presets);

    /// The first preset of that type, or none.
    const CollectablesAnimationPreset* GetPreset(CollectableType type) const {
        for (const CollectablesAnimationPreset& preset : _presets)
            if (preset.Type == type) return &preset;
        return nullptr;
    }
};

}  // namespace Game
