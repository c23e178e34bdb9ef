#pragma once
// Every monster of the running level: the good monsters waiting at their gates, the enemy team and the
// squad. Turns the loader's spawn events into pooled monster controllers, keeps the run model's monster
// lists, and applies what happens to the squad as a group: obstacle damage, size steps, heals, the dying
// fade and the revive after a video.
//
//     // bound once in the root context, after the gameplay root; hears events with priority Low
//     DispatchEvent(MonsterEvents::SpawnGoodMonster, spawn);   // the loader, before LevelEvents::Loaded
//     DispatchEvent(GameEvents::HeroDamaged, HeroDamageSource::Obstacle);   // every squad monster shrinks or dies
//
// Lists it owns in the run model: SquadMonsters (join order, one per type; SquadHashSet mirrors its types),
// GoodMonsters (spawn order), BadMonsters and BattleBadMonsters. A restart keeps the level's monsters and
// empties only the squad; the clear parks every monster controller in its pool.
// Lifetime: lives as long as the scene. Its routines (dying fades, size steps) run on the context's object in
// scaled time and stop at a restart.
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/monsters/MonsterBadController.h"
#include "game/gameplay/monsters/MonsterControllersPool.h"
#include "game/gameplay/monsters/MonsterGoodController.h"
#include "game/gameplay/monsters/MonstersFactory.h"

#include <memory>
#include <vector>

namespace Game {

class MonsterView;

class MonstersController : public Zelmo::Controller {
public:
    using GoodPool = MonsterControllersPool<MonsterGoodController>;
    using BadPool = MonsterControllersPool<MonsterBadController>;
    using MonsterList = std::vector<std::shared_ptr<MonsterData>>;

    MonstersController(GameModel& model, MonstersSettings& settings, RoadService& roadService, MonstersFactory& factory);

    void Reset();
    void OnLevelLoaded();
    void OnLevelClear();
    void OnSpawnGoodMonster(MonsterSpawnData data);
    void OnSpawnBadMonsters(BadMonstersTeamData team);
    void OnSpawnBadMonster(BadMonsterData data);
    /// Places each monster of the list in its fight slot of the current arena.
    void AlignMonsters(const MonsterList& monsters, MonsterCategory category);
    void AlignGoodMonsters() { AlignMonsters(_model.SquadMonsters, MonsterCategory::Good); }
    void AddToSquad(std::shared_ptr<MonsterData> monster);
    void OnMonsterDying(std::shared_ptr<MonsterData> monster);
    void OnMonsterDamaged(std::shared_ptr<MonsterData> monster) { ApplyDamage(monster); }
    void ApplyDamage(const std::shared_ptr<MonsterData>& monster);
    void OnHeroDamage(HeroDamageSource source);
    void OnUpgrade();
    void OnDowngrade();
    void Upgrade(const std::shared_ptr<MonsterData>& monster, MonsterSize size, AnimationTrigger trigger);
    void OnHealGatePassed();
    void OnUpgradeButtonPressed();
    void OnRevive();
    void ReviveMonster(const std::shared_ptr<MonsterData>& monster, AnimationTrigger trigger);
    void ReviveMonsterOnBattle(const std::shared_ptr<MonsterData>& monster);

    /// Null before initialisation.
    GoodPool* GoodControllersPool() const { return _goodPool.get(); }
    BadPool* BadControllersPool() const { return _badPool.get(); }

protected:
    void OnInitialized() override;

private:
    static qv::Routine Dying(MonstersController* self, std::shared_ptr<MonsterData> monster, float peak);
    static qv::Routine Downgrade(MonstersController* self, std::shared_ptr<MonsterData> monster, MonsterSize size);
    static qv::Routine UpgradeEffect(MonstersController* self, std::shared_ptr<MonsterData> monster);
    static qv::Routine Highlight(qv::Handle<MonsterView> view, qv::Vec4 color, float duration, float startScale);
    void StartDowngrade(const std::shared_ptr<MonsterData>& monster, MonsterSize size);

    GameModel& _model;
    MonstersSettings& _settings;
    RoadService& _roadService;
    MonstersFactory& _factory;
    std::shared_ptr<GoodPool> _goodPool;
    std::shared_ptr<BadPool> _badPool;
};

}  // namespace Game
