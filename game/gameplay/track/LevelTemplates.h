#pragma once
// Registers the builders of the level flow's copied views under the names the settings use for them:
// "FinishTrackSegment", "FinishTrackEndSegment" and "ArenaView" (a gym level's middle arena).
//
//     Game::TemplateCatalog catalog;
//     Game::AddLevelTemplates(catalog);
//     settings.ResolveTemplates(catalog);
#include "game/foundation/settings/TemplateCatalog.h"

namespace Game {

void AddLevelTemplates(TemplateCatalog& catalog);

}  // namespace Game
