/*
 * Puts an enemy back into its starting state whenever a level loads or restarts, and plays its
 * roar when the squad reaches the arena or the battle is lost. Reset works from the size already
 * held by the model, so SetSize has to come first for the health to match the size.
 */
#include "game/gameplay/monsters/MonsterBadController.h"

#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/monsters/MonsterView.h"

namespace Game {

MonsterBadController::MonsterBadController(std::shared_ptr<MonsterData> monster, IMonsterHealthBars& healthBars, GameModel& gameModel,
                                           MonstersSettings& settings)
    : MonsterControllerBase(std::move(monster), healthBars), _gameModel(gameModel), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &MonsterBadController::Reset});
    AddListener(LevelEvents::Loaded, {this, &MonsterBadController::Reset});
    AddListener(GameEvents::ArenaReached, {this, &MonsterBadController::PlayBattleCryAnimation});
    AddListener(BattleEvents::Failed, {this, &MonsterBadController::PlayBattleCryAnimation});
}

void MonsterBadController::SetSize(MonsterSize size) { _data->SetSize(size); }

void MonsterBadController::Reset() {
    if (!_gameModel.IsGymLevel() && !_gameModel.ActiveArenasData.empty()) {
        // The enemy looks against the arena's own heading: an arena yaw of 90 gives 270. The empty
        // check above keeps CurrentBattleArena from being asked for when no arena is active.
        const float arenaYaw = qv::QuatToEuler(_gameModel.CurrentBattleArena().Rotation).y;
        _view.SetRotation(arenaYaw + 180.0f);
    }
    _view.ResetView();
    _view.SetSize(_model.Size);
    _view.PlayAnimationImmediately(AnimationTrigger::Idle);
    // The total is written first because the next line fills the current health from it.
    _model.TotalHealth = _settings.GetHealthPoints(_model.Size);
    _model.SetHealth(_model.TotalHealth);
    _model.State = MonsterState::Battle;
}

void MonsterBadController::PlayBattleCryAnimation() {
    if (!_model.IsActive()) return;
    StartRoutine(_view.PlayAnimationSequence(AnimationTrigger::BattleCry, AnimationTrigger::Idle));
}

}  // namespace Game
