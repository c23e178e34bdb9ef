#pragma once
// An enemy: waits in the arena facing the squad and roars when the squad arrives or the battle is lost.
// Its position is set by the monsters controller; the battle takes its health.
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"

namespace Game {

class MonsterBadController : public MonsterControllerBase {
public:
    MonsterBadController(std::shared_ptr<MonsterData> monster, IMonsterHealthBars& healthBars, GameModel& gameModel, MonstersSettings& settings);

    void SetSize(MonsterSize size);
    /// Faces the squad (outside gym levels), full health, state Battle, Idle at once.
    void Reset();
    void PlayBattleCryAnimation();

private:
    GameModel& _gameModel;
    MonstersSettings& _settings;
};

}  // namespace Game
