#pragma once
// Builds the "OneTimeOffer" popup under the popups' element: the hat on turning rays, the video button that
// gives it and the button that declines. Its root starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/onetimeoffer/OneTimeOfferPopupView.h"

namespace Game {

OneTimeOfferPopupView& BuildOneTimeOfferPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
