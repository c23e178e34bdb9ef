#pragma once
// What the level loader needs of the monsters' authored settings: the eggs a monster gate costs by size, where
// the companion of a boss or bonus level stands, and the assets a monster type must have loaded before it
// spawns. The monsters settings stand behind it in the game.
#include "engine/math/Math.h"
#include "game/foundation/assets/ILoadableAsset.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace Game {

class ILevelMonstersCatalogue {
public:
    virtual ~ILevelMonstersCatalogue() = default;
    /// Builds the table of monster data by type; called once, when the level loader is initialised.
    virtual void Initialize() = 0;
    /// Eggs that charge a monster gate of `size` whose record gives no capacity; 0 for other values.
    virtual int GetCost(MonsterSize size) const = 0;
    /// World position of the companion on boss and bonus levels.
    virtual qv::Vec3 CompanionPosition() const = 0;
    /// The type's loadable assets (models, clips); the loader skips those already loaded.
    virtual std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType type) = 0;
};

}  // namespace Game
