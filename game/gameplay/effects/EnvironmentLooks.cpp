/*
 * Walks the presets in one fixed order (regular, gym, bonus, boss) and builds both the check of
 * the names and the lookup by name on that walk, so the two agree on which looks exist.
 */
#include "game/gameplay/effects/EnvironmentLooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace Game {

namespace {

void ForEachLook(const EnvironmentSettings& settings, const std::function<void(const EnvironmentPreset&, const std::string&)>& visit) {
    for (size_t i = 0; i < settings.Presets.size(); ++i) visit(settings.Presets[i], fmt::format("Presets[{}]", i));
    for (size_t i = 0; i < settings.GymPresets.size(); ++i) visit(settings.GymPresets[i], fmt::format("GymPresets[{}]", i));
    visit(settings.BonusPreset, "BonusPreset");
    visit(settings.BossPreset, "BossPreset");
}

}  // namespace

std::vector<std::string> LookNames(const EnvironmentSettings& settings) {
    std::vector<std::string> names, fields;
    ForEachLook(settings, [&](const EnvironmentPreset& look, const std::string& field) {
        if (look.Name.empty()) throw qv::RecordError(fmt::format("EnvironmentSettings: {}.Name: must be given, levels name looks by it", field));
        const auto same = std::find(names.begin(), names.end(), look.Name);
        // The two lists grow together, so the index of a match gives the field that took the name
        // first: with "Dusk" in Presets[0] and GymPresets[2], the error is raised at GymPresets[2]
        // and names Presets[0].
        if (same != names.end())
            throw qv::RecordError(fmt::format("EnvironmentSettings: {}.Name: \"{}\" is taken by {}", field, look.Name,
                                              fields[static_cast<size_t>(same - names.begin())]));
        names.push_back(look.Name);
        fields.push_back(field);
    });
    return names;
}

// The result points into `settings` and lasts only as long as that preset stays in place. The walk
// can't stop early, so the test of `found` keeps the first match.
const EnvironmentPreset* FindLook(const EnvironmentSettings& settings, std::string_view name) {
    const EnvironmentPreset* found = nullptr;
    ForEachLook(settings, [&](const EnvironmentPreset& look, const std::string&) {
        if (!found && look.Name == name) found = &look;
    });
    return found;
}

}  // namespace Game
