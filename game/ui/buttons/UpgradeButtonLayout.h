#pragma once
// Builds the squad-upgrade button for the heads-up canvas: a blue square button with the upgrade arrow and
// the multiplier, a price plate (gem and price) or a "FREE" plate with the video icon below it, a red count
// badge at its corner, a pointing hand and a flash of light. Anchored at the bottom right of its parent,
// 200 units up (above the banner, beside the waiting hero); hidden until its controller shows it.
//
//     UpgradeButtonView& upgrade = BuildUpgradeButtonView(scene, &canvas.Owner(), sprites);
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/buttons/UpgradeButtonView.h"

namespace Game {

UpgradeButtonView& BuildUpgradeButtonView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
