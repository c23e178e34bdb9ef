#pragma once
// Builds the badges feature's interface and stages: the heads-up button, the "Badges" popup with a place for
// every badge, the "BadgeUnlock" popup with its 3D stage, and the badge templates by name.
//
//     RegisterBadgeTemplates(catalog);        // "BadgeStar", "BadgeBolt", ... for BadgesSettings
//     BadgesViews views = BuildBadgesViews(scene, root, canvas.Owner(), PopupsRoot(canvas), sprites, 6);
//
// The popups sit on their roots, which start inactive. The unlock popup's 3D stage sits under `stageParent`
// (an object of unit scale outside the canvas), placed by the interface before the camera; the badges grid
// shows the badges' baked pictures.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/badges/BadgeUnlockPopupView.h"
#include "game/features/badges/BadgeUnlockSceneView.h"
#include "game/features/badges/BadgesButtonView.h"
#include "game/features/badges/BadgesPopupView.h"
#include "game/foundation/settings/TemplateCatalog.h"

namespace Game {

struct BadgesViews {
    BadgesButtonView* Button = nullptr;
    BadgesPopupView* Popup = nullptr;
    BadgeUnlockPopupView* UnlockPopup = nullptr;
    BadgeUnlockSceneView* UnlockStage = nullptr;
};

/// Most places the badges popup holds.
inline constexpr int kMaxBadgeSlots = 9;

void RegisterBadgeTemplates(TemplateCatalog& catalog);

BadgesViews BuildBadgesViews(qv::Scene& scene, qv::GameObject& stageParent, qv::GameObject& headsUp,
                             qv::GameObject* popups, qv::ui::SpriteLibrary& sprites, int badges);

}  // namespace Game
