#pragma once
// Events of the timed tournament.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(TournamentEvents::TimerTick, {this, &TournamentButtonController::OnTimerTick});   // seconds left
//     DispatchEvent(TournamentEvents::AnimateStars);
#include "framework/core/ZelmoEvent.h"

#include <cstdint>

namespace Game {

struct TournamentEvents {
    /// Whole seconds left of the running period (the tournament's or the cooldown's), when the number changes.
    static inline const Zelmo::ZelmoEvent<int32_t> TimerTick;
    /// A tournament's time is up; its result waits to be claimed.
    static inline const Zelmo::ZelmoEvent<> TournamentCompleted;
    /// A tournament began: the bots are new and the player's stars start again.
    static inline const Zelmo::ZelmoEvent<> TournamentStarted;
    /// The day of the month changed while a tournament runs.
    static inline const Zelmo::ZelmoEvent<> DayChanged;
    /// Once a run of the tournament button's stars animation, before the stars fly.
    static inline const Zelmo::ZelmoEvent<> AnimateStars;
};

}  // namespace Game
