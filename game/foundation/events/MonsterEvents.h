/*
 * Declares the event objects through which monster spawning, squad changes, damage and upgrades
 * are announced. Plain notices carry nothing, spawn requests carry a description of what to spawn,
 * and events about one particular monster carry a shared pointer to its data.
 */
#pragma once
// Events of monsters on the track and in battle.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(MonsterEvents::Attack, {this, &SomeController::OnAttack});
//     DispatchEvent(MonsterEvents::Attack);
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterData.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include <memory>

namespace Game {

struct MonsterEvents {
    static inline const Zelmo::ZelmoEvent<> Attack;
    static inline const Zelmo::ZelmoEvent<> ApplyDamage;
    static inline const Zelmo::ZelmoEvent<> Activated;
    static inline const Zelmo::ZelmoEvent<> Collected;
    static inline const Zelmo::ZelmoEvent<> Downgrade;
    static inline const Zelmo::ZelmoEvent<> CompanionDying;
    static inline const Zelmo::ZelmoEvent<> StateLoaded;
    static inline const Zelmo::ZelmoEvent<> Unlocked;
    static inline const Zelmo::ZelmoEvent<> Upgrade;
    static inline const Zelmo::ZelmoEvent<> UpgradeStart;
    static inline const Zelmo::ZelmoEvent<> UpgradeCompleted;
    static inline const Zelmo::ZelmoEvent<FailType> ObstacleCollided;
    static inline const Zelmo::ZelmoEvent<float> Growth;
    // The three spawn events differ in payload type, so a handler written for one does not fit
    // another; a whole team travels in a single SpawnBadMonsters.
    static inline const Zelmo::ZelmoEvent<MonsterSpawnData> SpawnGoodMonster;
    static inline const Zelmo::ZelmoEvent<BadMonsterData> SpawnBadMonster;
    static inline const Zelmo::ZelmoEvent<BadMonstersTeamData> SpawnBadMonsters;
    // Listeners see the same MonsterData as the sender, so a change made through the pointer is
    // visible to its other holders, and a stored copy keeps the data alive.
    static inline const Zelmo::ZelmoEvent<std::shared_ptr<MonsterData>> AddToSquad;
    static inline const Zelmo::ZelmoEvent<std::shared_ptr<MonsterData>> Damaged;
    static inline const Zelmo::ZelmoEvent<std::shared_ptr<MonsterData>> Dying;
};

}  // namespace Game
