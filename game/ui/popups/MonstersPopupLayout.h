#pragma once
// Builds the "Monsters" popup's view under `parent`, inactive until its controller shows it, and registers
// the collection's item template:
//
//     MonstersPopupView& view = BuildMonstersPopupView(scene, PopupsRoot(canvas), sprites);
//     RegisterMonstersPopupTemplates(catalog);   // "MonstersPopupItem", named by MonstersPopupSettings
//
// Items are copied into the grid three to a row, in the order they are built.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/ui/popups/MonsterUnlockPopupView.h"
#include "game/ui/popups/MonstersPopupItemView.h"
#include "game/ui/popups/MonstersPopupView.h"

namespace Game {

MonstersPopupView& BuildMonstersPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);
/// One item, placed after the items already in `parent`.
MonstersPopupItemView& BuildMonstersPopupItem(qv::Scene& scene, qv::GameObject* parent);
/// Opens over the collection, so it draws on the popup layer above it.
MonsterUnlockPopupView& BuildMonsterUnlockPopupView(qv::Scene& scene, qv::GameObject* parent,
                                                    qv::ui::SpriteLibrary& sprites);
void RegisterMonstersPopupTemplates(TemplateCatalog& catalog);

}  // namespace Game
