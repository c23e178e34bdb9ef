/*
 * Wires up the offline prompt, on Android or in a development version on any platform.
 */
#include "game/services/nointernet/NoInternetFeature.h"

#include "game/foundation/core/App.h"
#include "game/services/nointernet/NoInternetController.h"
#include "game/services/nointernet/NoInternetPopupController.h"

namespace Game {

bool NoInternetFeature::IsAvailable() { return App::IsDevVersion() || App::IsAndroid; }

void NoInternetFeature::OnFeatureEnabled() {
    Context().BindFromHierarchy<NoInternetPopupView>();
    Context().BindController<NoInternetController>();
    Context().BindController<NoInternetPopupController>().NonLazy();
    // Must be the name NoInternetController passes to ShowPopup, hence the shared constant.
    RegisterPopup<NoInternetPopupController>(NoInternetController::Popup);
}

}  // namespace Game
