#pragma once
// Builds the "Win" popup: title ribbon, turning rays behind the gems (or the chest on bonus levels), the
// counted score, the multiplier dial with its needle, the yellow video claim with its amount and the blue
// plain claim. The view sits on the popup's root, which starts inactive.
//
//     WinPopupView& win = BuildWinPopupView(scene, PopupsRoot(canvas), sprites);
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/WinPopupView.h"

namespace Game {

WinPopupView& BuildWinPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
