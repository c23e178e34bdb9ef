/*
 * Moves the tournament on by comparing the period's start with the clock, not by adding up frame
 * times, so time spent outside the game counts too. The period's length depends on the model's
 * state, so the state must be right before the time left is read.
 */
#include "game/features/tournament/TournamentTimerController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/TournamentEvents.h"

#include <algorithm>

namespace Game {

int64_t TournamentTimerController::PeriodSeconds() const {
    const bool active = _model.IsTournamentActive();
    if (!App::IsReleaseVersion() && _settings.IsDebugMode)
        return int64_t{active ? _settings.DebugDurationMinutes : _settings.DebugCooldownMinutes()} * 60;
    // Any state but Active takes the cooldown's length. The hours are widened to 64 bits before
    // the multiplication; 48 hours give 172800 seconds.
    return int64_t{active ? _settings.DurationHours : _settings.CooldownHours()} * 3600;
}

int64_t TournamentTimerController::SecondsLeft() const {
    const int64_t end = _model.TimerStartDate().Ticks + PeriodSeconds() * Zelmo::DateTime::TicksPerSecond;
    return (end - _model.Now().Ticks) / Zelmo::DateTime::TicksPerSecond;
}

void TournamentTimerController::Update(float) {
    if (_player.LevelNumber() < _settings.AvailableFromLevel || _model.IsTournamentCompleted()) return;
    if (_model.TournamentState() == TournamentState::Inactive) {
        Start();
        return;
    }
    if (_model.IsTournamentActive() && _model.CurrentDay() != _model.Today()) {
        _model.UpdateCurrentDay();
        DispatchEvent(TournamentEvents::DayChanged);
    }
    // A clock set back before the period began: the period starts again today, at its full length.
    if (_model.Now() < _model.TimerStartDate()) {
        // Done before SecondsLeft is read, so the tick below already counts from the new start.
        _model.UpdateStartDate();
        _model.Save();
    }
    const int64_t left = SecondsLeft();
    // The event carries 32 bits, so the value is clamped, not wrapped. Comparing it with the last
    // one sent gives a tick per change, not per frame.
    const auto shown = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    if (shown != _lastDispatched) {
        _lastDispatched = shown;
        DispatchEvent(TournamentEvents::TimerTick, shown);
    }
    // Truncation makes this 0 within the last second, so the period ends then, after the tick has
    // gone out.
    if (left > 0) return;
    if (_model.IsTournamentActive()) {
        _model.CompleteTournament();
        DispatchEvent(TournamentEvents::TournamentCompleted);
    } else {
        Start();
    }
}

void TournamentTimerController::Start() {
    _model.StartTournament();
    DispatchEvent(TournamentEvents::TournamentStarted);
}

}  // namespace Game
