#pragma once
// The looks of the level: sky, air, sun, road, rails, arenas and the city below, by level type and index.
// Read from content/settings/EnvironmentSettings.json. Colours are sRGB text, "#rrggbb".
#include "engine/serialization/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class EnvironmentPreset {
public:
    std::string Name;
    /// The sky's gradient from the top of the screen to the horizon.
    std::string SkyTop = "#4aa8ff";
    std::string SkyBottom = "#cfeaff";
    /// Distant surfaces fade to this; keep it near SkyBottom or the horizon shows a seam.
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
    std::string RoadColor = "#f4f1ea";
    std::string RailColor = "#6fd3ff";
    std::string ArenaColor = "#ffd8e6";
    std::string CityTint = "#a9c8ff";
    QV_FIELDS(EnvironmentPreset, Name, SkyTop, SkyBottom, FogColor, FogStart, FogEnd, FogDensity, HazeHeight, Ambient, SunColor, ShadowColor,
              SunPitch, SunYaw, RoadColor, RailColor, ArenaColor, CityTint);

    static bool IsColor(std::string_view text) {
        if (text.size() != 7 || text[0] != '#') return false;
        for (char c : text.substr(1))
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
        return true;
    }
    void Check(qv::RecordReader& reader) const {
        for (auto [value, name] : {std::pair{&SkyTop, "SkyTop"}, {&SkyBottom, "SkyBottom"}, {&FogColor, "FogColor"}, {&Ambient, "Ambient"},
                                   {&SunColor, "SunColor"}, {&ShadowColor, "ShadowColor"}, {&RoadColor, "RoadColor"}, {&RailColor, "RailColor"},
                                   {&ArenaColor, "ArenaColor"}, {&CityTint, "CityTint"}})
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
