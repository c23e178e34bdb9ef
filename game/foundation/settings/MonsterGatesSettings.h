#pragma once
// Monster gates: the materials and particle colour of each gate colour.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <string>
#include <vector>

namespace Game {

struct GateColorPreset {
    GateColor Color = GateColor::Orange;
    /// Material names.
    std::string ArcMaterial;
    std::string TrackMaterial;
    std::string TextMaterial;
    /// RGBA, 0..1.
    qv::Vec4 ParticlesColor{1};
    QV_FIELDS(GateColorPreset, Color, ArcMaterial, TrackMaterial, TextMaterial, ParticlesColor);
};

struct MonsterGatesSettings {
    std::vector<GateColorPreset> _colorPresets;
    QV_FIELDS(MonsterGatesSettings, _colorPresets);

    /// The first preset of that colour, or an empty one (no materials, black particles).
    GateColorPreset GetColorPreset(GateColor color) const {
        for (const GateColorPreset& preset : _colorPresets)
            if (preset.Color == color) return preset;
        GateColorPreset empty;
        empty.ParticlesColor = qv::Vec4(0);
        return empty;
    }
};

}  // namespace Game
