/*
 * Shows the banner once both the player state and the advertising are ready. OnPlayerStateLoaded
 * either shows it directly or leaves a subscription for the advertising's start, and
 * OnAdvertisingStarted ends that subscription and decides again.
 */
#include "game/services/analytics/BannersController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/GameEvents.h"

namespace Game {

BannersController::BannersController(GameModel& model, qv::platform::Advertising& advertising)
    : _model(model), _advertising(advertising) {
    AddListener(GameEvents::PlayerStateLoaded, {this, &BannersController::OnPlayerStateLoaded});
    AddListener(GameEvents::NoAdsPurchased, {this, &BannersController::HideBanner});
    AddListener(GameEvents::DebugPanelShown, {this, &BannersController::HideBanner});
}

BannersController::~BannersController() {
    // The callback captures this, so a wait still open must not outlive the controller.
    if (_startSubscription) _advertising.onInitialized.Unsubscribe(_startSubscription);
}

bool BannersController::IsAvailable() const { return _model.IsAdsAvailable() && App::IsAdsAvailable(); }

void BannersController::OnPlayerStateLoaded() {
    if (!IsAvailable()) return;
    if (_advertising.IsInitialized()) {
        _advertising.ShowBanner(Placement);
        return;
    }
    // A second load during the wait keeps the first subscription; another would overwrite its id,
    // and the first could no longer be removed.
    if (!_startSubscription) _startSubscription = _advertising.onInitialized.Subscribe([this] { OnAdvertisingStarted(); });
}

void BannersController::OnAdvertisingStarted() {
    _advertising.onInitialized.Unsubscribe(_startSubscription);
    // Back to 0, so the destructor does not unsubscribe a second time.
    _startSubscription = 0;
    if (IsAvailable()) _advertising.ShowBanner(Placement);
}

}  // namespace Game
