/*
 * Fills the popup from the model and the service when it is shown, and turns the view's signals
 * into a claim or a close. Showing loads the prize picture first, then fills, then animates. A
 * timer tick updates only the countdown, so a change of word is answered by closing rather than
 * refilling.
 */
#include "game/features/words/WordsPopupController.h"

#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/WordsEvents.h"
#include "game/foundation/models/GemsChangeData.h"

namespace Game {

WordsPopupController::WordsPopupController(WordsPopupView& view, WordsModel& model, WordsSettings& settings,
                                           PlayerStateData& player, IAssetsLoader& loader, WordsService& service,
                                           StorageUtil& storage)
    : BasePopupController(view), _view(view), _model(model), _settings(settings), _player(player), _loader(loader),
      _service(service), _storage(storage) {
    _view.ClaimClicked.AddListener({this, &WordsPopupController::OnClaimClicked});
    _view.CloseClicked.AddListener({this, &WordsPopupController::OnCloseClicked});
    AddListener(WordsEvents::TimerTick, {this, &WordsPopupController::OnTimerTick});
    AddListener(WordsEvents::TimerReset, {this, &WordsPopupController::OnTimerReset});
}

// Two letters of three give (4 - 3) / 6, about 0.17, and three give 0.5 unless the completed flag
// makes it 1. The length check keeps an empty word from dividing by zero.
float WordsPopupController::ProgressOf(int letters, int length, bool completed) {
    if (completed) return 1;
    if (length <= 0) return 0;
    return static_cast<float>(2 * letters - 3) / static_cast<float>(2 * length);
}

void WordsPopupController::OnPopupShown() { StartRoutine(Show(this)); }

qv::Routine WordsPopupController::Show(WordsPopupController* self) {
    // A picture that needs loading must be in before Fill asks the service for the sprite.
    if (self->_service.HasAvailableSkins())
        if (SpriteReference* sprite = self->_service.GetLoadableAsset()) co_await self->_loader.Load(*sprite);
    self->Fill();
    self->_view.PlayShowAnimation();
}

void WordsPopupController::Fill() {
    const std::string& word = _service.CurrentWord();
    const int length = static_cast<int>(word.size());
    const int letters = _model.CurrentLetterIndex;
    _view.SetWord(word);
    // The letter count is one past the last lit box: with two letters, boxes 0 and 1 are lit.
    for (int k = 0; k < length; ++k) _view.SetLetterActive(k, k <= letters - 1);
    if (_service.HasAvailableSkins()) {
        _view.SetBestPrizeSprite(_service.GetSkinSprite());
        _view.SetPrizeMode(WordsPrizeMode::Skin);
    } else {
        _view.SetBestPrizeGems(_service.GetRewards(), _service.RewardsFormatter());
        _view.SetPrizeMode(WordsPrizeMode::Gems);
    }
    _view.SetProgress(ProgressOf(letters, length, _model.IsWordCompleted));
    _view.SetTimerActive(!_model.IsWordCompleted);
    // The countdown is never the placeholder: the last value counted stands until the next tick.
    if (!_model.IsWordCompleted) _view.SetTimer(_model.RemainingSeconds);
    _view.SetPrizeStateActive(_model.IsWordCompleted);
}

void WordsPopupController::OnClaimClicked() {
    // A repeated signal ends here, because the first claim has already set IsPrizeTaken.
    if (!IsPopupShown() || !_model.IsWordCompleted || _model.IsPrizeTaken) return;
    // Taps are shut off from here on, since with gems the popup stays up for HideDelay.
    _view.SetInteractable(false);
    // The prize and the record that it was taken land in one commit.
    StorageUtil::Transaction claim(_storage);
    _model.IsPrizeTaken = true;
    _model.Save();
    if (_service.HasAvailableSkins()) {
        _service.ClaimSkin();
        // The hat shop saves its catalogue on this event.
        DispatchEvent(SkinShopEvents::SkinChanged, static_cast<SkinType>(_settings.SkinType));
        // The skin path hides at once and returns, so no gems are paid on top.
        HidePopup(_view.HideRoutine());
        DispatchEvent(WordsEvents::SkinTaken);
        return;
    }
    _player.IncreaseGemsCount(
        {_service.GetRewards(), _view.ClaimButtonPosition(), GemsChangerGroupType::Meta, GemsChangerId::Words});
    // The popup may have closed during the delay, for example because a new word began, so its
    // state is checked again when the call runs.
    DelayedCall(_settings.HideDelay, [this] {
        if (IsPopupShown()) HidePopup(_view.HideRoutine());
    });
}

void WordsPopupController::OnCloseClicked() {
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

void WordsPopupController::OnTimerTick(int32_t seconds) {
    // Fill hides the timer of a complete word, so a tick has nothing to update then.
    if (!_model.IsWordCompleted) _view.SetTimer(seconds);
}

void WordsPopupController::OnTimerReset() {
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

}  // namespace Game
