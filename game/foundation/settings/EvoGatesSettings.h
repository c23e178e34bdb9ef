#pragma once
// Evolution gates: their arrows' bob, their activation, the movable ones' sway, and their colours.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <string>
#include <vector>

namespace Game {

struct EvoGateColorPreset {
    EvoGateType Type = EvoGateType::Upgrade;
    /// Material names.
    std::string ArrowMaterial;
    std::string FieldMaterial;
    /// RGBA, 0..1.
    qv::Vec4 ParticlesColor{1};
    QV_FIELDS(EvoGateColorPreset, Type, ArrowMaterial, FieldMaterial, ParticlesColor);
};

struct EvoGatesSettings {
    /// World units of the arrows' bob.
    float ArrowAmplitudeY = 0;
    /// Radians a second of the bob.
    float ArrowSpeedY = 0;
    /// Seconds of the gate's activation.
    float ActivationDuration = 0;
    /// Radians of a movable gate's sway per world unit the hero runs (the sway follows the hero, not the clock).
    float MovingSpeed = 0;
    /// World units before the gate at which its sway starts.
    float DistanceOffset = 0;
    /// World units of the sway either side.
    float MaxMovingOffset = 1.5f;
    std::vector<EvoGateColorPreset> _presets;
    QV_FIELDS(EvoGatesSettings, ArrowAmplitudeY, ArrowSpeedY, ActivationDuration, MovingSpeed, DistanceOffset, MaxMovingOffset, _presets);

    /// The preset of that type; throws naming the type when none or two are authored.
    const EvoGateColorPreset& GetColorPreset(EvoGateType type) const;
    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
