#pragma once
// Looks by name: a level names its sky and its road look by the Name of any preset of EnvironmentSettings
// (regular, gym, bonus or boss), and loading checks the names against this list.
//
//     LevelRules rules;
//     rules.Looks = LookNames(environment);                 // throws qv::RecordError on a missing or shared name
//     const EnvironmentPreset* sky = FindLook(environment, "CandySunset");   // null when none has that name
#include "game/foundation/settings/EnvironmentSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Every preset's name, regular looks first. Names must be given and distinct, or a level's name is ambiguous.
std::vector<std::string> LookNames(const EnvironmentSettings& settings);
const EnvironmentPreset* FindLook(const EnvironmentSettings& settings, std::string_view name);

}  // namespace Game
