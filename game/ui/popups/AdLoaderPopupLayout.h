#pragma once
// Builds the "AdLoader" popup on the video-wait layer: a panel with "LOADING VIDEO", a turning spinner and a
// red "CANCEL" button. The view sits on the popup's root, which starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/AdLoaderPopupView.h"

namespace Game {

AdLoaderPopupView& BuildAdLoaderPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
