#pragma once
// How pick-ups hover, spin and vanish.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <optional>
#include <set>
#include <vector>

namespace Game {

/// The hover of one kind of pick-up: height = MovingAmplitudeY * sin(MovingSpeedY * (t + distance * DistanceFactor)).
struct CollectablesAnimationPreset {
    CollectableType Type = CollectableType::Unknown;
    /// World units of the bob above and below rest.
    float MovingAmplitudeY = 0;
    /// Radians a second of the bob.
    float MovingSpeedY = 0;
    /// Seconds of phase lead a unit of track distance: items further on bob ahead, a wave along the road.
    /// 0 bobs every item of the kind in step.
    float DistanceFactor = 0;
    /// Degrees a second about the item's vertical axis; 0 never turns.
    float RotationSpeed = 0;
    QV_FIELDS(CollectablesAnimationPreset, Type, MovingAmplitudeY, MovingSpeedY, DistanceFactor, RotationSpeed);
};

struct CollectablesSettings {
    /// Seconds a picked item takes to shrink away; above 0.
    float SizeTweenTime = 0.2f;
    /// Seconds from the pick-up until the item is hidden; shorter than its collect effect cuts the sparkle.
    float HideDelay = 0.6f;
    std::vector<CollectablesAnimationPreset> _presets;
    QV_FIELDS(CollectablesSettings, SizeTweenTime, HideDelay, _presets);

    /// The first preset of the type; none when the settings hold no preset for it.
    std::optional<CollectablesAnimationPreset> GetPreset(CollectableType type) const {
        for (const auto& preset : _presets)
            if (preset.Type == type) return preset;
        return std::nullopt;
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(SizeTweenTime > 0, "SizeTweenTime", "must be above 0");
        reader.Require(HideDelay >= 0, "HideDelay", "must not be negative");
        std::set<CollectableType> seen;
        for (const auto& preset : _presets) reader.Require(seen.insert(preset.Type).second, "_presets", "lists a type twice");
    }
};

}  // namespace Game
