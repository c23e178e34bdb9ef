#pragma once
// Builds the "Bonus" popup under the popups' element: the chest, the video button that plays the level and
// the button that skips it. Its root starts inactive; the bonus feature finds it with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/bonus/BonusPopupView.h"

namespace Game {

BonusPopupView& BuildBonusPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
