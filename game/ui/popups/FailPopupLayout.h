#pragma once
// Builds the "Fail" popup: a red ribbon, a broken heart, and "TAP TO RETRY" pulsing over a screen that is
// one button. The view sits on the popup's root, which starts inactive.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/FailPopupView.h"

namespace Game {

FailPopupView& BuildFailPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
