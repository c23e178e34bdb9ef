#pragma once
// The tournament's clock, read every frame on the player's wall clock: it starts the first tournament once
// the player reaches AvailableFromLevel, ends each one DurationHours after the midnight it started at,
// starts the next when the cooldown after the claim is over, tells the controller of each new day, and
// ticks the seconds left to the button and the leaderboard.
//
//     Inactive --(level reached)--> Active --(time up)--> Completed --(claim)--> Cooldown --(time up)--> Active
//
// While the result waits to be claimed the timer stands still. A clock set back before the start of the
// running period starts that period again from today's midnight: no countdown ever shows more than the
// period's length, and nothing is paid for it.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/tournament/TournamentModel.h"

#include <cstdint>

namespace Game {

class TournamentTimerController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    TournamentTimerController(TournamentSettings& settings, TournamentModel& model, PlayerStateData& player)
        : _settings(settings), _model(model), _player(player) {}

    void Update(float deltaTime) override;
    /// Whole seconds from now to the end of the running period, truncated; negative once it has passed.
    int64_t SecondsLeft() const;
    /// The running period's length in seconds.
    int64_t PeriodSeconds() const;

private:
    void Start();

    TournamentSettings& _settings;
    TournamentModel& _model;
    PlayerStateData& _player;
    int32_t _lastDispatched = 0;
};

}  // namespace Game
