/*
 * Finds an orb colour's look by a linear search returning the first match, which Check makes the
 * only one by rejecting repeated colours.
 */
#include "game/foundation/settings/OrbsSettings.h"

#include "game/foundation/settings/SettingsLookup.h"

namespace Game {

namespace {
OrbType KeyOf(const OrbData& data) { return data.Type(); }
}  // namespace

const OrbData& OrbsSettings::GetData(OrbType type) const { return detail::FindByKey(_data, type, &KeyOf, "OrbsSettings"); }

void OrbsSettings::Check(qv::RecordReader& reader) const { detail::RequireUniqueKeys(reader, _data, "_data", "_type", &KeyOf); }

}  // namespace Game
