/*
 * Finds the template to throw for a collectable type by searching Templates with KeyOf as the key.
 * Check uses the same key to refuse a repeated type, so a lookup has one possible entry.
 */
#include "game/foundation/settings/ThrowingSettings.h"

#include "game/foundation/settings/SettingsLookup.h"

namespace Game {

namespace {
CollectableType KeyOf(const ThrowableTemplateData& data) { return data.Type; }
}  // namespace

const Zelmo::Template<ThrowableView>& ThrowingSettings::GetTemplate(CollectableType type) const {
    return detail::FindByKey(Templates, type, &KeyOf, "ThrowingSettings").Template;
}

void ThrowingSettings::Check(qv::RecordReader& reader) const {
    detail::RequireUniqueKeys(reader, Templates, "Templates", "Type", &KeyOf);
    reader.Require(MaxDelay > 0, "MaxDelay", "must be above 0");
}

}  // namespace Game
