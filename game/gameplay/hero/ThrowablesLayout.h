#pragma once
// Templates of the items the hero throws: an egg, an energy bolt and a key, each a baked pick-up model on a
// small trigger with a glowing trail and a burst on landing. The egg carries the tag "Ball" that waiting
// monsters catch.
//
//     settings.Templates[CollectableType::Egg] = MakeThrowableTemplate(CollectableType::Egg, models);
//     FillThrowableTemplates(settings.Get<ThrowingSettings>(), models);   // all three at once
#include "engine/assets/ModelLoader.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/settings/ThrowingSettings.h"
#include "game/gameplay/collectables/CollectableView.h"

namespace Game {

/// Egg, Energy or Key; throws std::invalid_argument for any other type. The cache must outlive the template.
Zelmo::Template<ThrowableView> MakeThrowableTemplate(CollectableType type, qv::ModelCache& models);
/// Sets the egg, energy and key templates; the alternate creatures' ball is the egg until one is authored.
void FillThrowableTemplates(ThrowingSettings& settings, qv::ModelCache& models);

}  // namespace Game
