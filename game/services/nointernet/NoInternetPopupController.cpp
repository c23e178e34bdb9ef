/*
 * Checks the network anew on each retry click and hides the popup only if it is shown and the
 * network is reachable.
 */
#include "game/services/nointernet/NoInternetPopupController.h"

namespace Game {

NoInternetPopupController::NoInternetPopupController(NoInternetPopupView& view, qv::platform::Network& network)
    : BasePopupController(view), _view(view), _network(network) {
    _view.RetryClicked.AddListener({this, &NoInternetPopupController::OnRetry});
}

void NoInternetPopupController::OnRetry() {
    if (IsPopupShown() && _network.IsReachable()) HidePopup(_view.HideRoutine());
}

}  // namespace Game
