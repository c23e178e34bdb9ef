#pragma once
// The one writer of the run's phase (GameModel::LevelState) and of its attempt counter.
//
//     BindController<LevelStateController>();   // High priority: every other listener sees the new phase
//
// It listens with High priority so that, for example, the revive listeners read Battle or Gameplay, never
// FailedInBattle. Each handler writes unconditionally; only a revive looks at the phase it replaces.
// Lifetime: a singleton of the root context.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"

namespace Game {

class LevelStateController : public Zelmo::Controller {
public:
    explicit LevelStateController(GameModel& model);

private:
    void Set(LevelState state) { _model.LevelState = state; }
    void OnHeroDead() { Set(LevelState::FailedOnTrack); }
    void OnBattle() { Set(LevelState::Battle); }
    void OnBattleWin() { Set(LevelState::BattleWin); }
    void OnBattleFailed() { Set(LevelState::FailedInBattle); }
    void OnGameplay() { Set(LevelState::Gameplay); }
    void OnCompleted() { Set(LevelState::Completed); }
    void OnRestart();
    void OnLoaded();
    void OnRevive();
    void RaiseAttempt();

    GameModel& _model;
};

}  // namespace Game
