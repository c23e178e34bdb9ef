#pragma once
// Registers the builders of every gate, pick-up, thrown item, obstacle and spike strip under the names the
// settings use for them ("MonsterGate", "Gem", "EggThrowable", "ObstacleAxe", ...).
//
//     Game::TemplateCatalog catalog;
//     Game::AddTrackTemplates(catalog);
//     settings.ResolveTemplates(catalog);
#include "game/foundation/settings/TemplateCatalog.h"

namespace Game {

void AddTrackTemplates(TemplateCatalog& catalog);

}  // namespace Game
