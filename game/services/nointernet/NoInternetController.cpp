/*
 * Checks the connection when a level loads or a boss is beaten and asks the popups manager for the
 * prompt if the conditions hold. Nothing is polled in between, so a connection lost during play is
 * noticed at the next of these events.
 */
#include "game/services/nointernet/NoInternetController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

NoInternetController::NoInternetController(PlayerStateData& playerState, Zelmo::IPopupsManager& popupsManager,
                                           qv::platform::Network& network)
    : _playerState(playerState), _popupsManager(popupsManager), _network(network) {
    // Before the regular controllers, so the popup is queued ahead of what the load opens.
    SetEventsPriority(Zelmo::ControllerEventPriority::High);
    AddListener(LevelEvents::Loaded, {this, &NoInternetController::TryShowPopup});
    AddListener(GameEvents::BossBeaten, {this, &NoInternetController::TryShowPopup});
}

bool NoInternetController::IsPopupAvailable() const {
    // Level numbers start at 0, so with the limit at 1 the first level does not show the popup.
    return !_network.IsReachable() && !App::IsEditor() && _playerState.IsAdsAvailable() &&
           _playerState.LevelNumber() >= AvailableFromLevel;
}

void NoInternetController::TryShowPopup() {
    if (IsPopupAvailable()) _popupsManager.ShowPopup(Popup);
}

}  // namespace Game
