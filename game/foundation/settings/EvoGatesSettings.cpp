/*
 * Finds a gate's colours by type and, on reading, refuses two presets of one type; both go through
 * the same key function, so they agree on what counts as a duplicate.
 */
#include "game/foundation/settings/EvoGatesSettings.h"

#include "game/foundation/settings/SettingsLookup.h"

namespace Game {

namespace {
EvoGateType KeyOf(const EvoGateColorPreset& preset) { return preset.Type; }
}  // namespace

const EvoGateColorPreset& EvoGatesSettings::GetColorPreset(EvoGateType type) const {
    return detail::FindByKey(_presets, type, &KeyOf, "EvoGatesSettings");
}

void EvoGatesSettings::Check(qv::RecordReader& reader) const { detail::RequireUniqueKeys(reader, _presets, "_presets", "Type", &KeyOf); }

}  // namespace Game
