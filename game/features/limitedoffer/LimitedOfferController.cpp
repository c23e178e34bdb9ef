/*
 * Connects two independent events to the offer: a loaded level may open the popup, and a completed
 * purchase grants the bundle. The two share no state here, so the grant does not depend on the
 * popup having been opened.
 */
#include "game/features/limitedoffer/LimitedOfferController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

LimitedOfferController::LimitedOfferController(LimitedOfferService& service, LimitedOfferSettings& settings,
                                               GameModel& model, IIAPService& iap, Zelmo::IPopupsManager& popups,
                                               LimitedOfferPopupView& view)
    : _service(service), _settings(settings), _model(model), _iap(iap), _popups(popups), _view(view) {
    AddListener(LevelEvents::Loaded, {this, &LimitedOfferController::OnLevelLoaded});
    _iap.PurchaseSuccess.AddListener({this, &LimitedOfferController::OnPurchaseSuccess});
}

bool LimitedOfferController::ShouldOpen() const {
    if (!_iap.IsInitialized() || !_model.IsAdsAvailable() || !_service.IsOfferAvailable()) return false;
    const int level = _model.LevelNumber();
    // With AvailableFromLevel at 5, level 4 never opens the offer, level 5 opens it even if it was
    // shown before, and level 6 or later opens it only while it has not been shown.
    return level == _settings.AvailableFromLevel || (level > _settings.AvailableFromLevel && _model.IsLimitedOfferNotShown());
}

void LimitedOfferController::OnLevelLoaded() {
    if (ShouldOpen()) _popups.ShowPopup(std::string(PopupType::LimitedOffer));
}

void LimitedOfferController::OnPurchaseSuccess(IAPType type) {
    if (type != IAPType::NoAds) return;
    // SkinChanged goes out only when GrantBundle returns true.
    if (_service.GrantBundle(_view.GemsAnchor())) DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
}

}  // namespace Game
