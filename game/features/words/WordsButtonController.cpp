/*
 * Drives the button from level, popup and timer events, and reads the word's state from the model
 * each time it shows. Show sets the look first and the visibility last, and keeps the button
 * hidden while the feature is inactive or the UI is disabled. A tap opens the popup and adds a
 * temporary listener for its closing, which _listeningHide keeps to one at a time.
 */
#include "game/features/words/WordsButtonController.h"

#include "framework/popups/PopupsEvents.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/WordsEvents.h"

namespace Game {

WordsButtonController::WordsButtonController(WordsButtonView& view, Zelmo::IPopupsManager& popups,
                                             WordsService& service, WordsModel& model, PlayerStateData& player)
    : _view(view), _popups(popups), _service(service), _model(model), _player(player) {
    AddListener(LevelEvents::Loaded, {this, &WordsButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &WordsButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &WordsButtonController::Show});
    AddListener(LevelEvents::Started, {this, &WordsButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &WordsButtonController::Hide});
    AddListener(WordsEvents::TimerTick, {this, &WordsButtonController::OnTimerTick});
    AddListener(WordsEvents::TimerReset, {this, &WordsButtonController::OnTimerReset});
    _view.Clicked.AddListener({this, &WordsButtonController::OnClicked});
}

void WordsButtonController::Show() {
    _view.SetPrizeStateActive(_model.IsWordCompleted);
    // The countdown is never the placeholder: the last value counted stands until the next tick.
    if (!_model.IsWordCompleted) _view.SetTimer(_model.RemainingSeconds);
    _view.SetVisibility(IsAvailable());
}

void WordsButtonController::Hide() { _view.PlayHideAnimation(); }

void WordsButtonController::OnTimerTick(int32_t seconds) {
    // A completed word shows the claim look, so ticks leave the hidden countdown alone.
    if (!_model.IsWordCompleted) _view.SetTimer(seconds);
}

void WordsButtonController::OnTimerReset() {
    // A new word is never complete: the claim look goes with the old one.
    _view.SetPrizeStateActive(false);
    // Set at once, so the old word's time does not stay up until the next tick. Visibility is not
    // touched here; Show decides it.
    _view.SetTimer(_model.RemainingSeconds);
}

void WordsButtonController::OnClicked() {
    _popups.ShowPopup(std::string(PopupType::Words));
    if (_listeningHide) return;
    AddListener(Zelmo::PopupsEvents::Hide, {this, &WordsButtonController::OnPopupHide});
    _listeningHide = true;
}

void WordsButtonController::OnPopupHide(std::string type) {
    // Other popups may close in the meantime; they are ignored, and the listener stays until Words
    // itself closes.
    if (type != PopupType::Words) return;
    RemoveListener(Zelmo::PopupsEvents::Hide, {this, &WordsButtonController::OnPopupHide});
    _listeningHide = false;
    // When the popup closes with the prize not taken, the button stays up for another tap.
    if (_model.IsPrizeTaken) _view.PlayHideAnimation();
}

}  // namespace Game
