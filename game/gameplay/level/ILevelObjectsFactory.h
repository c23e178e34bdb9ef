#pragma once
// What the level loader needs of the level's pooled objects: one call per authored record, and the return of
// every object to its pool. The object factory stands behind it in the game; tests record the calls.
//
//     objects.Clear();                                   // every pooled object back, obstacle list emptied
//     objects.CreateMonsterGate(gate, capacity);          // capacity already resolved from the gate's size
//
// Each Create call takes one view from its pool, initialises it from the record and poses it at the record's
// world position and rotation. Obstacles join the shared obstacle list as they are created.
#include "game/foundation/datatypes/LevelData.h"

#include <functional>
#include <vector>

namespace Game {

class LevelView;

class ILevelObjectsFactory {
public:
    virtual ~ILevelObjectsFactory() = default;
    virtual void Clear() = 0;
    virtual void CreateMonsterGate(const MonsterGateLevelData& gate, int capacity) = 0;
    virtual void CreateEvoGate(const EvoGateLevelData& gate) = 0;
    virtual void CreateChestGate(const ChestGateLevelData& gate) = 0;
    virtual void CreateObstacle(const ObstacleLevelData& obstacle) = 0;
    virtual void CreateSpikes(const SpikesData& spikes) = 0;
    /// Collectables, heal gates and spheres, helper gems and middle arenas; `Helper` records are only passed
    /// on in the first pass through the level list.
    virtual void CreateObject(const ObjectLevelData& object) = 0;

    /// A level laid out in the scene under the level view: sets each monster gate's capacity (from its own
    /// capacity and size by `capacityOf`), redraws the other gates, lists the obstacles found under it kind by
    /// kind (axe, column, hammer, rail column, rotator, double rotator, saw) and redraws them. Returns the
    /// monster gates as records, in scene order, for the spawning of their monsters.
    virtual std::vector<MonsterGateLevelData> PrepareSceneLevel(
        LevelView& level, const std::function<int(const MonsterGateLevelData&)>& capacityOf) = 0;
};

}  // namespace Game
