#pragma once
// Builds the "Settings" popup's view under `parent`, inactive until its controller shows it:
//
//     SettingsPopupView& view = BuildSettingsPopupView(scene, PopupsRoot(canvas), sprites, input);
//
// `input` feeds the name field; it must outlive the scene.
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/SettingsPopupView.h"

namespace Game {

SettingsPopupView& BuildSettingsPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites,
                                          qv::Input& input);

}  // namespace Game
