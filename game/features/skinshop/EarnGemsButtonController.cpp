/*
 * Connects the hat shop's popup events to a button that pays gems for a video. Opening the shop
 * shows the view, whose Showed signal leads back here to fill in the amount or switch the button
 * off. Closing the shop or restarting the level hides it. A child controller handles the video and
 * reports success, which pays the gems.
 */
#include "game/features/skinshop/EarnGemsButtonController.h"

#include "engine/scene/GameObject.h"
#include "framework/popups/PopupsEvents.h"
#include "game/features/skinshop/SkinShopPopupController.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

EarnGemsButtonController::EarnGemsButtonController(EarnGemsButtonView& view, ISkinShopEconomyService& economy,
                                                   PlayerStateData& player, SkinShopSettings& settings)
    : _view(view), _economy(economy), _player(player), _settings(settings) {
    // The button starts switched off and waits for the shop's Show event.
    _view.Owner().SetActive(false);
    AddListener(Zelmo::PopupsEvents::Show, {this, &EarnGemsButtonController::OnPopupShow});
    AddListener(Zelmo::PopupsEvents::Hide, {this, &EarnGemsButtonController::OnPopupHide});
    AddListener(LevelEvents::Restart, {this, &EarnGemsButtonController::Hide});
    _view.Showed().AddListener({this, &EarnGemsButtonController::OnShowed});
}

void EarnGemsButtonController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(Zelmo::Arguments{static_cast<ICtaButton&>(_view), RewardedVideoTrigger::EarnGems});
    _ctaButtonController->Success.AddListener({this, &EarnGemsButtonController::OnSuccess});
}

void EarnGemsButtonController::OnPopupShow(const std::string& name) {
    // Popup events carry the name of whichever popup changed, so others are filtered out here.
    // Level number 0 is excluded, so the button first appears at number 1.
    if (name == SkinShopPopupController::kPopup && _player.LevelNumber() > 0) _view.Show();
}

void EarnGemsButtonController::OnPopupHide(const std::string& name) {
    if (name == SkinShopPopupController::kPopup && _player.LevelNumber() > 0) Hide();
}

void EarnGemsButtonController::OnShowed() {
    _view.SetRewards(_settings.Formatter().Format(_economy.GetEarnAmount()));
    // This can switch the button off while EarnGemsButtonView::Show is still running, which is why
    // Show checks the active state again before it starts its tween.
    if (!_economy.IsVideoAvailable()) _view.Owner().SetActive(false);
}

void EarnGemsButtonController::Hide() { _view.Hide(); }

void EarnGemsButtonController::OnSuccess() {
    // The amount is asked of the economy service again at payout, not read back from the label.
    // The view's anchor gives the gems their starting point.
    _player.IncreaseGemsCount({_economy.GetEarnAmount(), _view.GemsAnchor(), GemsChangerGroupType::Meta, GemsChangerId::ShopEarnGames});
}

}  // namespace Game
