#pragma once
// Evolution gates: the arrow's bob, the charge-up, the sideways slide of movable gates, and their colours.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

/// Colours are sRGB "#rrggbb" text.
struct EvoGateColorPreset {
    EvoGateType Type = EvoGateType::Upgrade;
    std::string ArrowColor;
    std::string FieldColor;
    std::string ParticlesColor;
    QV_FIELDS(EvoGateColorPreset, Type, ArrowColor, FieldColor, ParticlesColor);
};

struct EvoGatesSettings {
    /// World units the arrow bobs above and below its rest.
    float ArrowAmplitudeY = 0;
    /// Radians a second of the arrow's bob.
    float ArrowSpeedY = 0;
    /// Seconds a charged gate takes to turn into a passable field; above 0.
    float ActivationDuration = 0;
    /// Radians of slide phase a unit of the hero's progress along the road.
    float MovingSpeed = 0;
    /// Units of road: the slide's phase is 0 when the hero is this far before the gate.
    float DistanceOffset = 0;
    /// Sideways world units of a movable gate's slide; more than half the track's width pushes it off.
    float MaxMovingOffset = 1.5f;
    std::vector<EvoGateColorPreset> _presets;
    QV_FIELDS(EvoGatesSettings, ArrowAmplitudeY, ArrowSpeedY, ActivationDuration, MovingSpeed, DistanceOffset,
              MaxMovingOffset, _presets);

    /// The preset of the type; throws naming the type when the settings hold none.
    const EvoGateColorPreset& GetColorPreset(EvoGateType type) const {
        for (const auto& preset : _presets)
            if (preset.Type == type) return preset;
        throw std::out_of_range("EvoGatesSettings: no colour preset for " + std::string(qv::EnumName(type)));
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(ActivationDuration > 0, "ActivationDuration", "must be above 0");
        std::set<EvoGateType> seen;
        for (const auto& preset : _presets) reader.Require(seen.insert(preset.Type).second, "_presets", "lists a type twice");
        for (EvoGateType type : {EvoGateType::Upgrade, EvoGateType::Downgrade, EvoGateType::Chargeable})
            reader.Require(seen.count(type) == 1, "_presets", "needs a preset of every gate type");
    }
};

}  // namespace Game
