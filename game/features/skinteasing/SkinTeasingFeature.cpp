/*
 * Registers the service, the two views and the two controllers with the context when the feature
 * is enabled; the views are looked up in the scene, not created here.
 */
#include "game/features/skinteasing/SkinTeasingFeature.h"

#include "game/features/skinteasing/SkinTeasingController.h"
#include "game/features/skinteasing/SkinTeasingPopupController.h"
#include "game/features/skinteasing/SkinTeasingPopupView.h"
#include "game/features/skinteasing/SkinTeasingService.h"
#include "game/features/skinteasing/SkinTeasingView.h"

namespace Game {

void SkinTeasingFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<SkinTeasingService>();
    context.BindFromHierarchy<SkinTeasingView>();
    context.BindFromHierarchy<SkinTeasingPopupView>();
    context.BindController<SkinTeasingController>();
    context.BindController<SkinTeasingPopupController>().NonLazy();
    // The name is the same constant SkinTeasingController passes to ShowPopup, so the request
    // reaches this controller.
    RegisterPopup<SkinTeasingPopupController>(SkinTeasingController::kPopup);
}

}  // namespace Game
