#pragma once
// Builds the missions' interface: the heads-up button (on the heads-up canvas, under the characters button)
// and the "Missions" popup: the best prize with its row of points, then one card per board slot.
//
//     MissionsViews views = BuildMissionsViews(scene, canvas.Owner(), PopupsRoot(canvas), sprites, settings);
//
// Views sit on their roots, which start inactive; the missions feature finds them with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/missions/MissionsButtonView.h"
#include "game/features/missions/MissionsPopupView.h"
#include "game/foundation/settings/MissionsSettings.h"

namespace Game {

struct MissionsViews {
    MissionsButtonView* Button = nullptr;
    MissionsPopupView* Popup = nullptr;
};

MissionsViews BuildMissionsViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                 qv::ui::SpriteLibrary& sprites, const MissionsSettings& settings);

}  // namespace Game
