/*
 * Runs one showing of the popup from its data to the request for the next level. OnPopupShown
 * resets the claim state and starts the gauge and score routines; the gauge keeps rewriting
 * _multiplier, from which both the button's caption and the video payout are computed. A press on
 * the video button freezes that value, and Success from the button's controller later pays it.
 * Both claims meet in ClaimRoutine, guarded by the shared _isClaimed flag.
 */
#include "game/ui/popups/WinPopupController.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"
#include "framework/animation/Tweener.h"
#include "framework/formatters/CompositeFormat.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

// Rules keep their authored order. The constructor calls this once, so rules added to the settings
// later do not reach _formatter.
Zelmo::LongFormatter MakeFormatter(const WinPopupSettings& settings) {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : settings.RewardsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

/// Rewards times a multiplier as the economy computes it: a single-precision product, truncated, saturated.
int64_t Multiply(int64_t rewards, float multiplier) {
    // 25 gems times 1.5 give 37.5 and pay 37. Above 16,777,216 a float no longer holds every whole
    // number, so 16,777,217 counts as 16,777,216. The saturating cast keeps a product too large
    // for int64_t from overflowing.
    return qv::SaturatingCast<int64_t>(std::trunc(static_cast<float>(rewards) * multiplier));
}

}  // namespace

WinPopupController::WinPopupController(WinPopupView& view, WinPopupSettings& settings, PlayerStateData& playerState,
                                       LocalizationService& localizationService)
    : BasePopupController(view),
      _view(view),
      _settings(settings),
      _playerState(playerState),
      _localizationService(localizationService),
      _formatter(MakeFormatter(settings)) {
    _view.CtaPressed.AddListener({this, &WinPopupController::OnCtaPressed});
    _view.ClaimClicked.AddListener({this, &WinPopupController::OnClaimClicked});
}

// The view must have its parts by now, as CtaButton() throws without a video claim button.
void WinPopupController::OnInitialized() {
    _ctaButtonController =
        &CreateController<CtaButtonController>(Zelmo::Arguments{_view.CtaButton(), RewardedVideoTrigger::CoinsDoubled});
    _ctaButtonController->Success.AddListener({this, &WinPopupController::OnVideoClaim});
}

int64_t WinPopupController::MultipliedRewards() const { return Multiply(_popupData.Rewards, _multiplier); }

std::string WinPopupController::Format(std::string_view id, const Zelmo::FormatArg& argument) {
    const std::string format = _localizationService.GetLocalizedText(std::string(id));
    try {
        return Zelmo::CompositeFormat::Format(format, {argument});
    } catch (const std::invalid_argument& e) {
        // A faulty translation costs only its caption: the error is logged and an empty text is
        // returned, so the popup still opens.
        LogError("The text \"" + std::string(id) + "\" is no format of one value: " + e.what());
        return {};
    }
}

void WinPopupController::OnPopupShown(WinPopupData data) {
    _popupData = data;
    _isClaimed = false;
    // Set before UpdateCtaButton, which reads both the rewards and the multiplier. Without a gauge
    // this value stays for the whole showing.
    _multiplier = data.Multiplier;
    UpdateCtaButton();

    const bool gauge = data.LevelNumber >= _settings.GaugeAvailableFromLevel && data.IsAdsAvailable;
    _view.SetGaugeEnabled(gauge);
    if (gauge) StartRoutine(GaugeRoutine(this));
    StartRoutine(ScoreRoutine(this));

    // Level numbers count from 0, so level 0 is captioned as 1.
    _view.SetLevelNumber(Format(LevelFormat, data.LevelNumber + 1));
    _view.SetDefaultRewards(data.Rewards, &_formatter);
    _view.SetAdsEnabled(data.LevelNumber >= 1 && data.IsAdsAvailable);
    _view.SetChestVisibility(data.LevelType == LevelType::Bonus);
    _view.SetInteractable(true);
    _view.Show();
    DispatchEvent(GameEvents::WinPopupShown);
}

void WinPopupController::OnPopupHidden() { DispatchEvent(GameEvents::WinPopupHidden); }

void WinPopupController::UpdateCtaButton() {
    _view.SetMultipliedRewards(Format(ClaimFormat, _multiplier), MultipliedRewards(), &_formatter);
}

qv::Routine WinPopupController::GaugeRoutine(WinPopupController* self) {
    co_await qv::NextTick();
    self->_isGaugeActive = true;
    // Tested again after each tick and before anything is written, so once OnCtaPressed clears the
    // flag, the needle and _multiplier keep their last values until the video pays.
    while (self->IsPopupShown() && self->_isGaugeActive) {
        // The phase runs on the game's clock, not the popup's, so each showing starts somewhere else.
        const double phase = qv::Time::Now() * static_cast<double>(self->_settings.GaugeSpeed);
        // The needle swings between minus and plus GaugeMaxAngle: with 80 and a phase of 0.5
        // radians it stands at 80 times sin(0.5), about 38.4 degrees. The multiplier is looked up
        // from this same angle, so needle and payout agree.
        const float angle = self->_settings.GaugeMaxAngle * static_cast<float>(std::sin(phase));
        self->_view.SetGaugeArrowAngle(angle);
        self->_multiplier = self->_settings.GetGaugeMultiplier(angle);
        self->UpdateCtaButton();
        co_await qv::NextTick();
    }
}

qv::Routine WinPopupController::ScoreRoutine(WinPopupController* self) {
    // Zero is the one amount the view accepts after a larger one, so this clears the previous
    // showing's score.
    self->_view.SetScore(0, &self->_formatter);
    co_await qv::Seconds(self->_settings.ScoreTweenDelay);
    const int64_t rewards = self->_popupData.Rewards;
    if (self->_settings.ScoreTweenDuration <= 0) {
        // No count-up authored: the tween would make no step and leave 0 on screen.
        self->_view.SetScore(rewards, &self->_formatter);
        self->DispatchEvent(GameEvents::CounterTick);
        co_return;
    }
    co_await Zelmo::Tweener::Tween(self->_settings.ScoreTweenDuration, [self, rewards](float ratio) {
        // With 120 gems a ratio of 0.504 gives 60.48 and shows 60. CounterTick is sent on each
        // step, even when the whole number has not changed.
        const float score = static_cast<float>(rewards) * ratio;
        self->_view.SetScore(qv::SaturatingCast<int64_t>(std::trunc(score)), &self->_formatter);
        self->DispatchEvent(GameEvents::CounterTick);
    });
}

void WinPopupController::OnClaimClicked() {
    if (_isClaimed) return;
    // Set before the routine starts, so a second click or a late video finds the claim already
    // taken.
    _isClaimed = true;
    StartRoutine(ClaimRoutine(this, _popupData.Rewards, _view.ClaimButtonPosition()));
}

void WinPopupController::OnVideoClaim() {
    // A video that pays out after the other claim was made, or after the popup closed, pays nothing more.
    if (_isClaimed || !IsPopupShown()) return;
    _isClaimed = true;
    StartRoutine(ClaimRoutine(this, MultipliedRewards(), _view.ClaimXButtonPosition()));
}

qv::Routine WinPopupController::ClaimRoutine(WinPopupController* self, int64_t amount, qv::Vec3 from) {
    self->_view.SetInteractable(false);
    // Saved at once with the next level's number: a kill from here on neither loses the reward nor pays it twice.
    self->_playerState.ClaimLevelReward({amount, from, GemsChangerGroupType::Core, GemsChangerId::Win});
    co_await qv::Seconds(self->_settings.HideDelay);
    // Hiding stops this routine; it runs on to its end.
    self->HidePopup();
    // Keep this free of any co_await after HidePopup: the stopped routine would not be resumed to
    // ask for the next level.
    self->DispatchEvent(LevelEvents::Next);
}

}  // namespace Game
