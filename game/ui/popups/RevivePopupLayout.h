#pragma once
// Builds the "Revive" popup: a blue ribbon, a beating heart over a bar that drains while the offer runs
// (its animation, 5 s unscaled), the yellow video button and the "NO THANKS" text button. The view sits on
// the popup's root, which starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/RevivePopupView.h"

namespace Game {

/// Seconds the revive offer stays open.
inline constexpr float ReviveOfferSeconds = 5;

RevivePopupView& BuildRevivePopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
