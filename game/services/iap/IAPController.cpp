/*
 * Connects the purchase service to the screen and to level loading: its signals drive the
 * overlay's animations, and a level load starts it.
 */
#include "game/services/iap/IAPController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

IAPController::IAPController(HidableObject& view, IIAPService& service, IAPSettings& settings)
    : _view(view), _service(service), _settings(settings) {
    _service.PurchaseStarted.AddListener({this, &IAPController::OnPurchaseStarted});
    _service.PurchaseFinished.AddListener({this, &IAPController::OnPurchaseFinished});
    AddListener(LevelEvents::Loaded, {this, &IAPController::OnLevelLoaded});
}

void IAPController::OnLevelLoaded() {
    // Initializing a started service would be logged as an error, hence the check.
    if (!_service.IsInitialized()) _service.Initialize(_settings.ProductsAndroid);
}

}  // namespace Game
