/*
 * Decides when the upgrade button shows, what it offers and what a tap does. Level, popup and
 * fight events show or hide the view, while a showing, a balance change or an upgrade runs
 * RefreshState, which picks one of three states and then recounts the badge and the hand. A tap
 * either spends gems or waits for a video's result, and both ways meet in Upgrade, which raises
 * the level, redraws the button and announces the change.
 */
#include "game/ui/buttons/UpgradeButtonController.h"

#include "engine/time/Clock.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

/// The badge shows at most this many.
constexpr int kCounterCap = UpgradeButtonView::MaxCounter;

}  // namespace

UpgradeButtonController::UpgradeButtonController(UpgradeButtonView& view, GameModel& model, UpgradesService& upgradesService,
                                                 MultiplierService& multiplierService, const UpgradesSettings& settings,
                                                 IRewardedVideoService& rewardedVideoService)
    : _view(view),
      _model(model),
      _upgradesService(upgradesService),
      _multiplierService(multiplierService),
      _settings(settings),
      _rewardedVideoService(rewardedVideoService) {
    _view.Clicked.AddListener({this, &UpgradeButtonController::OnClicked});
    _view.Showed.AddListener({this, &UpgradeButtonController::RefreshState});
    // Of the events listened to here, only this one also rewrites the multiplier and the price.
    // Upgrade rewrites them itself.
    AddListener(GameEvents::PlayerStateLoaded, {this, [this] {
                    RefreshText();
                    RefreshState();
                }});
    AddListener(GameEvents::GemsBalanceUpdated, {this, &UpgradeButtonController::RefreshState});
    AddListener(GameEvents::Upgrade, Zelmo::Callback<>{this, &UpgradeButtonController::RefreshState});
    AddListener(LevelEvents::Loaded, {this, &UpgradeButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &UpgradeButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &UpgradeButtonController::Show});
    AddListener(LevelEvents::Started, {this, &UpgradeButtonController::Hide});
    AddListener(GameEvents::FastFighting, {this, &UpgradeButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &UpgradeButtonController::Hide});
    _view.HideImmediately();
}

void UpgradeButtonController::OnDisabled() { _view.HideImmediately(); }

bool UpgradeButtonController::IsVideoOfferAllowed() const {
    return _model.IsAdsAvailable() && _model.LevelNumber() >= _settings.MinLevelForAds;
}

void UpgradeButtonController::Show() {
    // Cleared first: showing the view refreshes its state, which may report the video offer for this showing.
    _isEventSent = false;
    _view.SetVisibility(_model.LevelNumber() > 0 && _model.IsEnabledUI);
}

void UpgradeButtonController::Hide() { _view.PlayHideAnimation(); }

void UpgradeButtonController::RefreshText() {
    _view.SetMultiplier(_multiplierService.GetMaxTargetMultiplier());
    _view.SetPrice(_settings.Formatter().Format(_upgradesService.GetUpgradePrice(_type)));
}

// Gems are tested first, so the video is offered only when they fall short. At a price of 150, a
// balance of 150 gives Available, while 149 gives AvailableForAds if videos are allowed and
// Disabled if not.
void UpgradeButtonController::RefreshState() {
    const int64_t price = _upgradesService.GetUpgradePrice(_type);
    if (_model.GemsBalance >= price) {
        _view.SetButtonState(UpgradeButtonState::Available);
    } else if (IsVideoOfferAllowed()) {
        _view.SetButtonState(UpgradeButtonState::AvailableForAds);
        if (!_isEventSent) {
            _isEventSent = true;
            DispatchEvent(GameEvents::RewardedButtonShowed, std::string(qv::EnumName(RewardedVideoTrigger::FreeUpgrade)));
        }
    } else {
        _view.SetButtonState(UpgradeButtonState::Disabled);
    }
    RefreshCounter();
}

// Spends the balance on paper, asking at each step for the price of the level reached so far. With
// 100 gems and prices of 30, 40 and 50, it has 70 left, then 30, and stops with a count of 2.
int UpgradeButtonController::AffordableCount() const {
    // Beyond what the badge shows and what the hand waits for, more counting changes nothing; the bound also
    // ends the count when prices are free.
    const int cap = std::max(kCounterCap, _settings.MinCounterForHand);
    const int level = _model.GetUpgradeLevel(_type);
    int64_t left = _model.GemsBalance;
    int count = 0;
    while (count < cap) {
        const int64_t price = _upgradesService.GetUpgradePrice(_type, level + count);
        if (price > left) break;
        // A negative price is taken as free, so it cannot add to what is left.
        left -= std::max<int64_t>(price, 0);
        ++count;
    }
    return count;
}

void UpgradeButtonController::RefreshCounter() {
    // The video counts as one more upgrade within reach, even while the gems suffice: 2 affordable
    // upgrades and the video make 3.
    const int counter = AffordableCount() + (IsVideoOfferAllowed() ? 1 : 0);
    _view.SetCounter(counter);
    _view.SetHandVisibility(counter >= _settings.MinCounterForHand && _model.LevelNumber() >= _settings.MinLevelForHand);
}

void UpgradeButtonController::OnClicked() {
    // The balance is compared again at the tap, so gems that now suffice are spent even if the
    // view's state still offers the video.
    const int64_t price = _upgradesService.GetUpgradePrice(_type);
    if (_model.GemsBalance >= price) {
        // Paid before Upgrade, whose refresh must see the balance that is left.
        _model.DecreaseGemsCount(GemsDecreasedData(price, GemsChangerGroupType::Core, GemsChangerId::UpgradePower));
        Upgrade();
    } else if (_view.State == UpgradeButtonState::AvailableForAds) {
        _rewardedVideoService.ShowRewardedVideo(RewardedVideoTrigger::FreeUpgrade, {this, &UpgradeButtonController::OnVideo});
    }
}

void UpgradeButtonController::OnVideo(bool earned) {
    if (!earned) return;
    Upgrade();
    DispatchEvent(GameEvents::RewardedButtonShowed, std::string(qv::EnumName(RewardedVideoTrigger::FreeUpgrade)));
}

void UpgradeButtonController::Upgrade() {
    _view.PlayLightAnimation();
    // The level rises before the refreshes, so they show the price and state of the next upgrade.
    _model.Upgrade(_type);
    RefreshText();
    RefreshState();
    DispatchEvent(GameEvents::Upgrade, _type);
    DispatchEvent(GameEvents::UpgradePower);
}

void UpgradeButtonController::Update(float) {
    if (_model.HeroState != HeroState::Idle) return;
    const float offset = _settings.HandMaxOffset;
    // The sine runs from -1 to 1, so the hand swings between 0 and twice the setting and never
    // goes below its resting place: an offset of 10 gives 0 to 20.
    _view.SetHandOffset(offset + offset * std::sin(static_cast<float>(qv::Time::Now()) * _settings.HandMovingSpeed));
}

}  // namespace Game
