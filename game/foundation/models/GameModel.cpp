/*
 * Implements the run state's arena lookups, collectable counters and squad checks. The set, change
 * and get methods for collectables all go through Counter, so a new counted type needs only a case
 * there. Only Upgrade writes to storage; the other methods here work in memory.
 */
#include "game/foundation/models/GameModel.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

// The reference points into ActiveArenasData, so it lasts only until that vector is changed.
const ArenaTransformData& GameModel::CurrentBattleArena() const {
    if (ActiveArenasData.empty()) throw std::logic_error("GameModel: no arena is listed for the current battle");
    return ActiveArenasData.front();
}

const ArenaTransformData& GameModel::LastArenaTransformData() const {
    if (ActiveArenasData.empty()) throw std::logic_error("GameModel: no arena is listed");
    return ActiveArenasData.back();
}

void GameModel::Clear() {
    LevelAttempt = 0;
    MonstersCounter = 0;
    Power = 0;
}

// Null means the type has no counter, and the callers rely on it to ignore writes and read 0.
int* GameModel::Counter(CollectableType type) {
    switch (type) {
    case CollectableType::Egg: return &EggsCounter;
    case CollectableType::Gem: return &GemsCounter;
    case CollectableType::Energy: return &EnergyCounter;
    case CollectableType::Key: return &KeysCounter;
    default: return nullptr;
    }
}

void GameModel::SetCollectableValue(CollectableType type, int value) {
    if (int* counter = Counter(type)) *counter = value;
}

void GameModel::ChangeCollectableValue(CollectableType type, int delta) {
    // An edited save may start a level with eggs at the top of the type: a pick-up must not wrap them negative.
    if (int* counter = Counter(type)) *counter = qv::SaturatingAdd(*counter, delta);
}

int GameModel::GetCollectableValue(CollectableType type) const {
    const int* counter = const_cast<GameModel*>(this)->Counter(type);
    return counter ? *counter : 0;
}

// Null entries and monsters without a Model are passed over, so an empty squad answers false.
bool GameModel::IsSquadCanBeUpgraded() const {
    return std::any_of(SquadMonsters.begin(), SquadMonsters.end(),
                       [](const auto& monster) { return monster && monster->Model && monster->Size() != MonsterSize::Large; });
}

// The hero's state alone is enough; otherwise one squad monster on its way decides.
bool GameModel::IsArenaReaching() const {
    if (HeroState == HeroState::ArenaReaching) return true;
    return std::any_of(SquadMonsters.begin(), SquadMonsters.end(), [](const auto& monster) {
        return monster && monster->Model && monster->State() == MonsterState::ArenaReaching;
    });
}

void GameModel::Upgrade(UpgradeType type) {
    if (type == UpgradeType::Power) qv::SaturatingIncrement(PowerLevel);
    SavePlayerState();
}

}  // namespace Game
