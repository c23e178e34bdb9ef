/*
 * Turns game, battle, boss and level events into the phase kept in the shared model. The
 * constructor maps events to handlers, several events sharing one, and the handlers overwrite the
 * phase. Restart and revive also count an attempt, while a loaded level sets the count back to
 * zero.
 */
#include "game/gameplay/level/LevelStateController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

LevelStateController::LevelStateController(GameModel& model) : _model(model) {
    SetEventsPriority(Zelmo::ControllerEventPriority::High);
    AddListener(GameEvents::HeroDead, Zelmo::Callback<>{this, &LevelStateController::OnHeroDead});
    AddListener(BattleEvents::Started, {this, &LevelStateController::OnBattle});
    AddListener(BattleEvents::Win, {this, &LevelStateController::OnBattleWin});
    AddListener(BattleEvents::Failed, {this, &LevelStateController::OnBattleFailed});
    // Boss battles go through the same handlers as ordinary ones, so the phase alone does not tell
    // which kind of fight is running.
    AddListener(BigBossEvents::BattleStarted, {this, &LevelStateController::OnBattle});
    AddListener(BigBossEvents::BattleWin, {this, &LevelStateController::OnBattleWin});
    AddListener(BigBossEvents::BattleFailed, {this, &LevelStateController::OnBattleFailed});
    AddListener(LevelEvents::Restart, {this, &LevelStateController::OnRestart});
    AddListener(LevelEvents::Loaded, {this, &LevelStateController::OnLoaded});
    AddListener(LevelEvents::Started, {this, &LevelStateController::OnGameplay});
    AddListener(LevelEvents::Revive, {this, &LevelStateController::OnRevive});
    AddListener(LevelEvents::Completed, {this, &LevelStateController::OnCompleted});
    // A won middle arena of a gym level: the hero runs on to the next one.
    AddListener(BattleEvents::GymArenaWin, {this, &LevelStateController::OnGameplay});
}

void LevelStateController::OnRestart() {
    Set(LevelState::Idle);
    RaiseAttempt();
}

void LevelStateController::OnLoaded() {
    Set(LevelState::Idle);
    // Outside the editor, a load, one restart and one revive give 0, 1, 2.
    _model.LevelAttempt = 0;
}

void LevelStateController::OnRevive() {
    // The old phase is read before Set overwrites it. A revive from FailedOnTrack, like one from
    // any phase but FailedInBattle, gives Gameplay.
    Set(_model.LevelState == LevelState::FailedInBattle ? LevelState::Battle : LevelState::Gameplay);
    RaiseAttempt();
}

void LevelStateController::RaiseAttempt() {
    // Attempts feed analytics; runs inside the editor are not counted.
    if (!App::IsEditor()) ++_model.LevelAttempt;
}

}  // namespace Game
