#pragma once
// Builds the "MonstersUpgrade" popup: a light backdrop that keeps the squad in sight, a green ribbon, the
// green "EVOLVE" button with its video icon and the red "FIGHT!" button. The view sits on the popup's root,
// which starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/MonstersUpgradePopupView.h"

namespace Game {

MonstersUpgradePopupView& BuildMonstersUpgradePopupView(qv::Scene& scene, qv::GameObject* parent,
                                                        qv::ui::SpriteLibrary& sprites);

}  // namespace Game
