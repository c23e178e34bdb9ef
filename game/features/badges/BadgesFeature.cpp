/*
 * Wires the feature into the context: views found in the scene, then the controllers that work on
 * them, then the popup names.
 */
#include "game/features/badges/BadgesFeature.h"

#include "game/features/badges/BadgeUnlockPopupController.h"
#include "game/features/badges/BadgesButtonController.h"
#include "game/features/badges/BadgesController.h"
#include "game/features/badges/BadgesPopupController.h"
#include "game/foundation/datatypes/PopupType.h"

namespace Game {

void BadgesFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    // The controllers take these views by reference in their constructors, so each view has to be
    // present in the hierarchy.
    context.BindFromHierarchy<BadgesButtonView>();
    context.BindFromHierarchy<BadgesPopupView>();
    context.BindFromHierarchy<BadgeUnlockSceneView>();
    context.BindFromHierarchy<BadgeUnlockPopupView>();
    context.BindController<BadgesController>();
    context.BindController<BadgesButtonController>();
    context.BindController<BadgesPopupController>().NonLazy();
    context.BindController<BadgeUnlockPopupController>().NonLazy();
    // These are the names that BadgesButtonController and BadgesController pass to ShowPopup, so
    // both sides must keep using the same PopupType constants.
    RegisterPopup<BadgesPopupController>(std::string(PopupType::Badges));
    RegisterPopup<BadgeUnlockPopupController>(std::string(PopupType::BadgeUnlock));
}

}  // namespace Game
