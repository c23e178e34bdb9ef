#pragma once
// Builds the "DailyGifts" popup under the popups' element: six day cards in two rows, the wide card of the
// large gift under them, and the claim button. Its root starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/dailygifts/DailyGiftsPopupView.h"

namespace Game {

/// `days` is the chain's length; the last of them is the large gift.
DailyGiftsPopupView& BuildDailyGiftsPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                              int days);

}  // namespace Game
