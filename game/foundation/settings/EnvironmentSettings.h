#pragma once
// The looks of the level: sky, air, sun, road, rails, arenas and the city below, by level type and index.
// Read from content/settings/EnvironmentSettings.json. Colours are sRGB text, "#rrggbb".
#include "engine/serialization/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

inline bool IsColorText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (char c : text.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

/// The sky's material: its texture is a gradient from the top of the screen to the horizon. Wrapped round the
/// scene it is also the cube map that shiny edges reflect.
struct SkyMaterial {
    std::string Top = "#4aa8ff";
    std::string Bottom = "#cfeaff";
    QV_FIELDS(SkyMaterial, Top, Bottom);
    void Check(qv::RecordReader& reader) const {
        reader.Require(IsColorText(Top), "Top", "must be a colour written #rrggbb");
        reader.Require(IsColorText(Bottom), "Bottom", "must be a colour written #rrggbb");
    }
};

/// The road's material: the tint of the deck and the start pad, and of the rails along it.
struct RoadMaterial {
    std::string Color = "#f4f1ea";
    std::string RailColor = "#6fd3ff";
    QV_FIELDS(RoadMaterial, Color, RailColor);
    void Check(qv::RecordReader& reader) const {
        reader.Require(IsColorText(Color), "Color", "must be a colour written #rrggbb");
        reader.Require(IsColorText(RailColor), "RailColor", "must be a colour written #rrggbb");
    }
};

/// The arenas' material, which the finish strip wears too: ColorR tints the arena floors and the strip's
/// first halves, ColorG the strip's second halves.
struct ArenaMaterial {
    std::string ColorR = "#ffd8e6";
    std::string ColorG = "#f4f1ea";
    QV_FIELDS(ArenaMaterial, ColorR, ColorG);
    void Check(qv::RecordReader& reader) const {
        reader.Require(IsColorText(ColorR), "ColorR", "must be a colour written #rrggbb");
        reader.Require(IsColorText(ColorG), "ColorG", "must be a colour written #rrggbb");
    }
};

class EnvironmentPreset {
public:
    std::string Name;
    Game::SkyMaterial SkyMaterial;
    Game::RoadMaterial RoadMaterial;
    Game::ArenaMaterial ArenaMaterial;
    /// Distant surfaces fade to this; keep it near the sky's Bottom or the horizon shows a seam.
    std::string FogColor = "#d6ecff";
    /// Metres from the camera where fog begins and where it is total.
    float FogStart = 60;
    float FogEnd = 320;
    /// 0 to 1: fog at FogEnd.
    float FogDensity = 0.85f;
    /// World height in metres below which haze thickens (the city far below the track).
    float HazeHeight = -15;
    /// Added to every lit surface; above about #4d4d4d the picture looks flat.
    std::string Ambient = "#1a1a22";
    std::string SunColor = "#fff4e6";
    /// The shadow band and cast shadows: violet, never black.
    std::string ShadowColor = "#8a78c8";
    /// Degrees: how steeply the light falls, and from which side.
    float SunPitch = 50;
    float SunYaw = -30;
    std::string CityTint = "#a9c8ff";
    QV_FIELDS(EnvironmentPreset, Name, SkyMaterial, RoadMaterial, ArenaMaterial, FogColor, FogStart, FogEnd, FogDensity, HazeHeight,
              Ambient, SunColor, ShadowColor, SunPitch, SunYaw, CityTint);

    /// What the scene reflects: the sky material's texture taken as a cube map.
    const Game::SkyMaterial& ReflectionTexture() const { return SkyMaterial; }

    static bool IsColor(std::string_view text) { return IsColorText(text); }
    void Check(qv::RecordReader& reader) const {
        for (auto [value, name] : {std::pair{&FogColor, "FogColor"}, {&Ambient, "Ambient"}, {&SunColor, "SunColor"},
                                   {&ShadowColor, "ShadowColor"}, {&CityTint, "CityTint"}})
            reader.Require(IsColor(*value), name, "must be a colour written #rrggbb");
        reader.Require(FogEnd > FogStart, "FogEnd", "must lie beyond FogStart");
        reader.Require(FogDensity >= 0 && FogDensity <= 1, "FogDensity", "must be between 0 and 1");
    }
};

struct EnvironmentSettings {
    /// How many of Presets the regular levels cycle through: 1 to the number of Presets.
    int32_t TotalRegularPresets = 1;
    EnvironmentPreset BonusPreset;
    EnvironmentPreset BossPreset;
    std::vector<EnvironmentPreset> Presets{EnvironmentPreset{}};
    /// By gym level index; a gym level past the end looks like a boss level.
    std::vector<EnvironmentPreset> GymPresets;
    QV_FIELDS(EnvironmentSettings, TotalRegularPresets, BonusPreset, BossPreset, Presets, GymPresets);

    void Check(qv::RecordReader& reader) const {
        reader.Require(TotalRegularPresets >= 1 && static_cast<size_t>(TotalRegularPresets) <= Presets.size(), "TotalRegularPresets",
                       "must be between 1 and the number of Presets");
    }
};

}  // namespace Game
