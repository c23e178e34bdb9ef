#pragma once
// The looks of a level: the sky, road and arena materials of each preset.
#include "engine/serialization/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

struct EnvironmentPreset {
    /// Material names; the sky's main texture is also the reflection.
    std::string SkyMaterial;
    std::string RoadMaterial;
    std::string ArenaMaterial;
    QV_FIELDS(EnvironmentPreset, SkyMaterial, RoadMaterial, ArenaMaterial);
};

struct EnvironmentSettings {
    /// Regular levels cycle through this many presets.
    int32_t TotalRegularPresets = 5;
    EnvironmentPreset BonusPreset;
    EnvironmentPreset BossPreset;
    std::vector<EnvironmentPreset> Presets;
    std::vector<EnvironmentPreset> GymPresets;
    QV_FIELDS(EnvironmentSettings, TotalRegularPresets, BonusPreset, BossPreset, Presets, GymPresets);
};

}  // namespace Game
