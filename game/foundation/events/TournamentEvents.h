#pragma once
// Events of the timed tournament.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(TournamentEvents::AnimateStars, {this, &SomeController::OnStars});
//     DispatchEvent(TournamentEvents::AnimateStars);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct TournamentEvents {
    /// Once a run of the tournament button's stars animation, before the stars fly.
    static inline const Zelmo::ZelmoEvent<> AnimateStars;
};

}  // namespace Game
