#pragma once
// The builders of every template the settings name, registered once at start, and the throwables that the
// throwing settings take by kind.
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/foundation/settings/ThrowingSettings.h"

namespace Game {

/// Every view template of the level's objects, under the names the settings files use.
void RegisterGameTemplates(TemplateCatalog& catalog);

/// The thrown egg, energy and key, and the special mode's thrown snarecap, from the registered templates.
void FillThrowableTemplates(ThrowingSettings& throwing, const TemplateCatalog& catalog);

}  // namespace Game
