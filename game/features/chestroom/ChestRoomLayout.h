#pragma once
// Builds the "ChestRoom" popup under the popups' element: the best prize on top, a grid of chests under two
// turning sheets of rays, the row of keys, and the buttons of each state.
//
//     BuildChestRoomView(scene, PopupsRoot(canvas), sprites, chestRoomSettings);
//
// The view sits on its root, which starts inactive; the chest room feature finds it with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/chestroom/ChestRoomPopupView.h"
#include "game/foundation/settings/ChestRoomSettings.h"

namespace Game {

ChestRoomPopupView& BuildChestRoomView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                       const ChestRoomSettings& settings);

}  // namespace Game
