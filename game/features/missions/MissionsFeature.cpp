/*
 * Registers the missions' model, rules, views and controllers in the context, then registers the
 * popup under the key that the heads-up button opens it with.
 */
#include "game/features/missions/MissionsFeature.h"

#include "game/features/missions/MissionsButtonController.h"
#include "game/features/missions/MissionsDebugController.h"
#include "game/features/missions/MissionsPopupController.h"
#include "game/foundation/core/App.h"

namespace Game {

void MissionsFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<MissionsModel>();
    context.Bind<MissionsEconomyProvider>();
    context.Bind<MissionsSkinProvider>();
    context.Bind<MissionsService>();
    context.Bind<MissionsValidator>();
    context.BindFromHierarchy<MissionsButtonView>();
    context.BindFromHierarchy<MissionsPopupView>();
    context.BindController<MissionsButtonController>();
    // Created up front because the mission counters are its children: progress has to be counted
    // even if the player never opens the popup.
    context.BindController<MissionsPopupController>().NonLazy();
    context.BindController<MissionStateController>().AsMultiply();
    if (App::IsDevVersion()) context.BindController<MissionsDebugController>();
    RegisterPopup<MissionsPopupController>(MissionsPopupController::kPopup);
}

}  // namespace Game
