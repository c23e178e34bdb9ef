#pragma once
// The colours of monster gates, one preset per gate colour.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <string>
#include <vector>

namespace Game {

/// Colours are sRGB "#rrggbb" text; the empty text is transparent (the empty preset).
struct GateColorPreset {
    GateColor Color = GateColor::Orange;
    /// The arch's accent (crown and badge).
    std::string ArcColor;
    /// The field the hero runs through.
    std::string TrackColor;
    /// The counter's type.
    std::string TextColor;
    /// The ambient sparkles.
    std::string ParticlesColor;
    QV_FIELDS(GateColorPreset, Color, ArcColor, TrackColor, TextColor, ParticlesColor);
};

struct MonsterGatesSettings {
    std::vector<GateColorPreset> _colorPresets;
    QV_FIELDS(MonsterGatesSettings, _colorPresets);

    /// The first preset of the colour; an empty preset (every colour transparent) when none has it.
    GateColorPreset GetColorPreset(GateColor color) const {
        for (const auto& preset : _colorPresets)
            if (preset.Color == color) return preset;
        GateColorPreset empty;
        empty.Color = color;
        return empty;
    }
};

}  // namespace Game
