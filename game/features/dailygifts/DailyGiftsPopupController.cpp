/*
 * Drives the popup from opening to payment. Showing starts a routine that loads the prize
 * pictures, fills the row and only then plays the show animation, while Update sways the active
 * item. A claim locks the view, pays and saves inside one storage transaction, and hides the
 * popup: after a delay for gems, at once for prizes. The chain is only read when the row is
 * filled, so it has to be advanced before the popup opens; a chain of 0 gives active index -1, and
 * every day shows as locked.
 */
#include "game/features/dailygifts/DailyGiftsPopupController.h"

#include "engine/time/Clock.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/foundation/models/GemsChangeData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Game {

DailyGiftsPopupController::DailyGiftsPopupController(PlayerStateData& player, DailyGiftsPopupView& view, DailyGiftsModel& model,
                                                     DailyGiftsSettings& settings, DailyGiftsService& service,
                                                     IAssetsLoader& loader, LocalizationService& localization,
                                                     StorageUtil& storage)
    : BasePopupController(view), _player(player), _view(view), _model(model), _settings(settings), _service(service),
      _loader(loader), _localization(localization), _storage(storage) {
    const auto items = _view.Items();
    // The first item stands in until FillItems picks today's.
    if (!items.empty()) _activeItem = items.front();
    _view.ClaimClicked.AddListener({this, &DailyGiftsPopupController::OnClaimClicked});
}

void DailyGiftsPopupController::OnPopupShown() { StartRoutine(Show(this)); }

qv::Routine DailyGiftsPopupController::Show(DailyGiftsPopupController* self) {
    // FillItems takes the sprites from the service, so the load has to finish first.
    co_await self->_loader.Load(self->_service.GetLoadableAssets());
    self->FillItems();
    self->_view.ResetItems();
    // The sway is timed from here: the sine starts at 0, so the item leaves its upright pose
    // without a jump.
    self->_shownAt = qv::Time::UnscaledNow();
    self->_view.PlayShowAnimation();
}

void DailyGiftsPopupController::FillItems() {
    const std::vector<DailyGiftsItemView*> items = _view.Items();
    const Zelmo::LongFormatter formatter = _service.RewardsFormatter();
    const int active = _model.ActiveDayIndex();
    if (!items.empty()) {
        // The clamp guards the index only: with 7 items, an active index of -1 picks item 0 and
        // one of 8 picks item 6. The states below use the unclamped value.
        _activeItem = items[static_cast<size_t>(std::clamp(active, 0, static_cast<int>(items.size()) - 1))];
        if (_activeItem) _activeItem->SetRewards(_service.GetDailyRewards(), formatter);
    }
    const std::string format = _localization.GetLocalizedText(std::string(DayFormat));
    for (size_t i = 0; i < items.size(); ++i) {
        DailyGiftsItemView* item = items[i];
        if (!item) continue;
        const int day = static_cast<int>(i);
        // A chain of 3 has active index 2: days 0 and 1 are claimed, day 2 is today's and the rest
        // are locked.
        item->SetState(day < active ? DailyGiftsItemState::Claimed
                                    : day == active ? DailyGiftsItemState::Active : DailyGiftsItemState::Locked);
        // The last day's label is authored: it names the large gift.
        if (i + 1 < items.size()) item->SetDayText(fmt::format(fmt::runtime(format), day + 1));
    }

    const bool skin = _service.HasAvailableSkins(), monster = _service.HasAvailableMonsters();
    if (skin) _view.SetFirstPrizeSprite(_service.GetSkinSprite());
    if (skin && monster) _view.SetSecondPrizeSprite(_service.GetMonsterSprite());
    // A monster without a hat takes the first picture, because the one-prize mode hides the
    // second.
    if (!skin && monster) _view.SetFirstPrizeSprite(_service.GetMonsterSprite());
    const DailyGiftsPrizesMode mode = _service.GetPrizesMode();
    if (mode == DailyGiftsPrizesMode::GemsOnly) _view.SetGemsPrizeRewards(_service.GetLastDayRewards(), formatter);
    // The mode comes last, since it redraws the layout and the contents should be in place by
    // then.
    _view.SetPrizesMode(mode);
}

void DailyGiftsPopupController::Update(float) {
    if (!IsPopupShown() || !_activeItem) return;
    const double elapsed = qv::Time::UnscaledNow() - _shownAt;
    // The angle swings between minus and plus ShakeAmplitude; ShakeSpeed counts radians per
    // second.
    const float angle = _settings.ShakeAmplitude * static_cast<float>(std::sin(elapsed * _settings.ShakeSpeed));
    Zelmo::TransformExtensions::SetLocalRotationZ(_activeItem->Owner(), angle);
}

void DailyGiftsPopupController::OnClaimClicked() {
    if (!IsPopupShown()) return;
    // Locked before anything is paid, so a second tap is dropped by the view.
    _view.SetInteractable(false);
    // The payment, the chain and the visit land in one commit.
    StorageUtil::Transaction claim(_storage);
    if (!_model.IsLastDay()) {
        ClaimGems();
        // The chain is kept on an ordinary day. Returning here also ends the transaction's scope.
        _model.SaveState();
        return;
    }
    // The mode is read before ClaimPrizes, because claiming can change which prizes are still
    // available.
    if (_service.GetPrizesMode() == DailyGiftsPrizesMode::GemsOnly) {
        ClaimGems();
    } else {
        _service.ClaimPrizes();
        HidePopup(_view.HideRoutine());
    }
    _model.ResetDaysChain();
    _model.SaveState();
}

void DailyGiftsPopupController::ClaimGems() {
    _player.IncreaseGemsCount(
        {_service.GetDailyRewards(), _view.ClaimButtonPosition(), GemsChangerGroupType::Meta, GemsChangerId::DailyGifts});
    // The gems are credited above at once; only the closing waits.
    StartRoutine(HideAfterGems(this, _settings.HidePopupDelay));
}

qv::Routine DailyGiftsPopupController::HideAfterGems(DailyGiftsPopupController* self, float delay) {
    co_await qv::Seconds(delay);
    self->HidePopup(self->_view.HideRoutine());
}

}  // namespace Game
