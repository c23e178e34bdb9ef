#pragma once
// Builds the "LimitedOffer" popup under the popups' element: the bundle (gems, the monster, the hats), the
// time left, the purchase button with the store's price and the close button. Its root starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/limitedoffer/LimitedOfferPopupView.h"

namespace Game {

LimitedOfferPopupView& BuildLimitedOfferPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                                  int hats);

}  // namespace Game
