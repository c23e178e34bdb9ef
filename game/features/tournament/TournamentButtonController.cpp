/*
 * Shows or hides the tournament button on level, popup and tournament events, and animates what
 * changed since it was last shown. Two remembered values, the last shown place and the last seen
 * star count, are the starting points: Show compares them with the current values, starts one
 * routine for the stars and one for the place, and moves both up to date at once. Places are
 * counted from 0 inside and shown from 1.
 */
#include "game/features/tournament/TournamentButtonController.h"

#include "framework/animation/Tweener.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TournamentEvents.h"

#include <string>

namespace Game {

TournamentButtonController::TournamentButtonController(TournamentButtonView& view, Zelmo::IPopupsManager& popups,
                                                       TournamentSettings& settings, TournamentService& service,
                                                       TournamentModel& model, GameModel& gameModel)
    : _view(view), _popups(popups), _settings(settings), _service(service), _model(model), _gameModel(gameModel) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    _view.Clicked.AddListener({this, &TournamentButtonController::OnClicked});
    AddListener(LevelEvents::Loaded, {this, &TournamentButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &TournamentButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &TournamentButtonController::Show});
    AddListener(LevelEvents::Started, {this, &TournamentButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &TournamentButtonController::Hide});
    AddListener(TournamentEvents::TimerTick, {this, &TournamentButtonController::OnTimerTick});
    AddListener(TournamentEvents::TournamentCompleted, {this, &TournamentButtonController::Hide});
    AddListener(TournamentEvents::TournamentStarted, {this, &TournamentButtonController::OnTournamentStarted});
}

void TournamentButtonController::OnInitialized() {
    // Taking both starting points here means the first Show does not replay stars or places gained
    // before this start.
    _lastShowedPlayerPlace = _service.GetPlayerPlace();
    _savedStarsCount = _model.Player.Stars;
}

bool TournamentButtonController::IsAvailable() const { return _gameModel.IsEnabledUI && _service.IsActive(); }

void TournamentButtonController::OnClicked() { _popups.ShowPopup(std::string(PopupType::Tournament)); }

void TournamentButtonController::OnTimerTick(int32_t seconds) { _view.SetTimerValue(seconds); }

void TournamentButtonController::OnTournamentStarted() {
    // The place in the new tournament becomes the starting point, so the button does not count on
    // from a place held in the previous one.
    _lastShowedPlayerPlace = _service.GetPlayerPlace();
    // A level is being played when the clock starts one mid-run: the button waits for the next load.
    if (_gameModel.LevelState == LevelState::Idle) Show();
}

void TournamentButtonController::Show() {
    _view.ResetView();
    const bool available = IsAvailable();
    _view.SetVisibility(available);
    // Returning before the starting points change keeps the stars and places gained for the next
    // time the button can show.
    if (!available) return;
    // Begins at the old place, and PlaceRoutine then counts to the new one: from 4 to 2 the text
    // starts at #5 and ends at #3.
    _view.SetPlace(_lastShowedPlayerPlace + 1);
    const int gained = _model.Player.Stars - _savedStarsCount;
    _savedStarsCount = _model.Player.Stars;
    // When the star count has dropped, gained is negative: no stars fly, but the remembered count
    // has already followed.
    if (gained > 0) StartRoutine(StarsRoutine(this, gained));
    const int current = _service.GetPlayerPlace();
    StartRoutine(PlaceRoutine(this, _lastShowedPlayerPlace, current));
    _lastShowedPlayerPlace = current;
}

void TournamentButtonController::Hide() {
    // Show has already moved the starting points, so an animation cut short here is not played
    // again.
    StopAllRoutines();
    _view.SetVisibility(false);
}

qv::Routine TournamentButtonController::StarsRoutine(TournamentButtonController* self, int gained) {
    co_await qv::Seconds(self->_settings.StarsDelay);
    self->DispatchEvent(TournamentEvents::AnimateStars);
    // Animations are indexed from 0 for one star, so 3 stars ask for index 2; the view clamps
    // larger numbers.
    co_await self->_view.GetStarsAnimation(gained - 1);
}

qv::Routine TournamentButtonController::PlaceRoutine(TournamentButtonController* self, int from, int to) {
    int shownBefore = to;
    if (from == to) co_return;
    co_await qv::Seconds(self->_settings.PlaceTweenDelay);
    co_await Zelmo::Tweener::Tween(self->_settings.PlaceTweenDuration, [self, from, to, &shownBefore](float ratio) {
        const float place = static_cast<float>(from) + ratio * static_cast<float>(to - from);
        // The cast drops the fraction: from 4 to 2, ratio 0.25 gives 3.5 and shows 4, and ratio
        // 0.75 gives 2.5 and shows 3. Counting upwards, the last number appears only at ratio 1.
        const int shown = static_cast<int>(place) + 1;
        // The tween calls this at each step, but text and tick event are due only when the whole
        // number changes.
        if (shown == shownBefore) return;
        shownBefore = shown;
        self->_view.SetPlace(shown);
        self->DispatchEvent(GameEvents::CounterTick);
    });
}

}  // namespace Game
