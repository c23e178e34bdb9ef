/*
 * Runs one showing of the offer as a chain of routines and callbacks, steered by four flags.
 * OnPopupShown starts ShowOffer, which fills the view once the assets are loaded; from then on
 * Update drives the countdown. A press, a store failure, a grant or the end of the time changes
 * the flags, and the closing paths meet in Hide. OnPopupHidden then decides from _isRewarded
 * whether PresentMonster runs.
 */
#include "game/features/limitedoffer/LimitedOfferPopupController.h"

#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/LimitedOfferEvents.h"

#include <algorithm>

namespace Game {

LimitedOfferPopupController::LimitedOfferPopupController(LimitedOfferPopupView& view, LimitedOfferSettings& settings,
                                                         LimitedOfferService& service, PlayerStateData& player,
                                                         IIAPService& iap, Zelmo::IPopupsManager& popups,
                                                         IAssetsLoader& loader, Zelmo::PopupsControllerData& registry)
    : BasePopupController(view), _view(view), _settings(settings), _service(service), _player(player), _iap(iap),
      _popups(popups), _loader(loader), _registry(registry) {
    _view.CtaPressed.AddListener({this, &LimitedOfferPopupController::OnCtaPressed});
    _view.ClosePressed.AddListener({this, &LimitedOfferPopupController::OnClosePressed});
    _service.BundleGranted.AddListener({this, &LimitedOfferPopupController::OnBundleGranted});
    _iap.PurchaseFailed.AddListener({this, &LimitedOfferPopupController::OnPurchaseFailed});
}

void LimitedOfferPopupController::OnPopupShown() {
    _isFilled = false;
    _isRewarded = false;
    StartRoutine(ShowOffer(this));
}

qv::Routine LimitedOfferPopupController::ShowOffer(LimitedOfferPopupController* self) {
    // The end time is fixed ahead of the load, so time spent loading counts against the offer. The
    // sprites are asked for only after the wait, when their assets have been loaded.
    self->_service.InitOfferTimer();
    co_await self->_loader.Load(self->_service.GetLoadableAssets());
    self->_isPurchaseRequested = false;
    self->_isTimeout = false;
    self->_player.SetLimitedOfferShown();

    LimitedOfferPopupView& view = self->_view;
    view.SetPrice(self->_iap.GetFullPrice(IAPType::NoAds).value_or(std::string()));
    view.SetGemsRewards(self->_service.GetGemsRewards(), self->_service.RewardsFormatter());
    view.SetMonsterSprite(self->_service.GetRewardMonsterSprite());
    const auto hats = self->_service.GetRewardHatsSprites();
    for (size_t i = 0; i < hats.size(); ++i) view.SetHatSprite(hats[i], static_cast<int>(i));

    view.SetInteractable(true);
    view.PlayShowAnimation();
    // Update leaves the countdown alone until this is set. The direct UpdateTimer call then paints
    // the first value without waiting for the next update.
    self->_isFilled = true;
    self->UpdateTimer();
    self->DispatchEvent(LimitedOfferEvents::Show);
}

void LimitedOfferPopupController::Update(float) {
    if (IsPopupShown() && _isFilled && !_isPurchaseRequested) UpdateTimer();
}

void LimitedOfferPopupController::UpdateTimer() {
    const int64_t seconds = _service.GetOfferTimeoutSeconds();
    _view.SetTimer(std::max<int64_t>(seconds, 0));
    // Whole seconds are cut toward zero, so with 0.6 s left the view reads 0 and the popup starts
    // closing. _isTimeout keeps later updates, which may still run while it hides, from calling
    // Hide again.
    if (seconds <= 0 && !_isTimeout) {
        _isTimeout = true;
        Hide();
    }
}

void LimitedOfferPopupController::OnCtaPressed() {
    if (!IsPopupShown() || _isPurchaseRequested || _isTimeout) return;
    // Set ahead of BuyProduct because OnPurchaseFailed ignores failures while the flag is down; a
    // failure raised inside that call would otherwise leave the view locked.
    _isPurchaseRequested = true;
    _view.SetInteractable(false);
    // Saved before the store is asked: whenever the store completes it, the bundle is owed.
    _service.RequestPurchase();
    _iap.BuyProduct(IAPType::NoAds);
}

void LimitedOfferPopupController::OnBundleGranted() {
    // A grant counts here only during an open showing that asked for a purchase; _isRewarded stops
    // a second one from starting another delayed hide.
    if (!IsPopupShown() || !_isPurchaseRequested || _isRewarded) return;
    _isRewarded = true;
    StartRoutine(HideAfterReward(this, _settings.PopupHideDelay));
}

qv::Routine LimitedOfferPopupController::HideAfterReward(LimitedOfferPopupController* self, float delay) {
    co_await qv::Seconds(delay);
    self->Hide();
}

void LimitedOfferPopupController::OnPurchaseFailed(IAPType type) {
    if (type != IAPType::NoAds || !_isPurchaseRequested) return;
    _isPurchaseRequested = false;
    _service.CancelPurchase();
    if (IsPopupShown()) _view.SetInteractable(true);
}

void LimitedOfferPopupController::OnClosePressed() {
    if (!IsPopupShown()) return;
    _isPurchaseRequested = false;
    Hide();
}

void LimitedOfferPopupController::Hide() {
    _view.SetInteractable(false);
    HidePopup(_view.HideRoutine());
}

void LimitedOfferPopupController::OnPopupHidden() {
    _isFilled = false;
    DispatchEvent(LimitedOfferEvents::Hide);
    // Only a bundle granted during this showing is presented: a popup cleared while the store is still
    // answering gives nothing here (the grant, when it comes, is the controller's).
    if (!_isRewarded) return;
    _isRewarded = false;
    _isPurchaseRequested = false;
    StartRoutine(PresentMonster(this, _service.GrantedMonster()));
}

bool LimitedOfferPopupController::HasPopup(const std::string& name) const {
    const auto& types = _registry.RegisteredTypes();
    return std::any_of(types.begin(), types.end(), [&](const auto& entry) { return entry.first == name; });
}

qv::Routine LimitedOfferPopupController::PresentMonster(LimitedOfferPopupController* self, MonsterType monster) {
    // The monster is the player's already (granted with the bundle); the popup presents it.
    const std::string unlock(PopupType::MonsterUnlock);
    // The level load waits until the popup manager is empty, so the level is not rebuilt while the
    // monster is being presented. With no monster, or with no such popup registered, the load
    // event goes out at once.
    if (monster != MonsterType::Unknown && self->HasPopup(unlock)) {
        self->_popups.ShowPopup(unlock, MonsterUnlockData{monster, true});
        Zelmo::IPopupsManager* popups = &self->_popups;
        co_await qv::Until([popups] { return popups->IsEmpty(); });
    }
    self->DispatchEvent(LevelEvents::Load);
}

}  // namespace Game
