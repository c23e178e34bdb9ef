#pragma once
// Builds the "MonstersOffer" popup under the popups' element: a portrait for each offered monster, the video
// button that gives them all and the button that declines. Its root starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/monstersoffer/MonstersOfferPopupView.h"

namespace Game {

MonstersOfferPopupView& BuildMonstersOfferPopupView(qv::Scene& scene, qv::GameObject* popups,
                                                    qv::ui::SpriteLibrary& sprites, int monsters);

}  // namespace Game
