#pragma once
// The builders of every template the settings name, registered once at start.
#include "game/foundation/settings/TemplateCatalog.h"

namespace Game {

/// Every view template of the level's objects, under the names the settings files use.
void RegisterGameTemplates(TemplateCatalog& catalog);

}  // namespace Game
