/*
 * Finds a projectile type's look by scanning the authored list from its start.
 */
#include "game/foundation/settings/ProjectilesSettings.h"

#include "game/foundation/settings/SettingsLookup.h"

namespace Game {

namespace {
ProjectileType KeyOf(const ProjectileData& data) { return data.Type(); }
}  // namespace

const ProjectileData& ProjectilesSettings::GetData(ProjectileType type) const {
    return detail::FindByKey(_projectilesData, type, &KeyOf, "ProjectilesSettings");
}

// GetData stops at the first match, so a repeated type would hide its later entry.
void ProjectilesSettings::Check(qv::RecordReader& reader) const {
    detail::RequireUniqueKeys(reader, _projectilesData, "_projectilesData", "_type", &KeyOf);
}

}  // namespace Game
