#include "game/gameplay/bonus/ChestController.h"
#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/bigboss/AttackEffectController.h"
#include "game/gameplay/bigboss/BigBossController.h"
#include "game/gameplay/bigboss/BigBossTextController.h"
#include "game/gameplay/bigboss/GrowthBarController.h"
#include "game/gameplay/bigboss/MonsterGrowthController.h"
#include "game/gameplay/finale/ArenasRootController.h"
#include "game/gameplay/finale/BossController.h"
#include "game/gameplay/finale/WallsController.h"
#include "game/gameplay/hero/CharactersYPositionController.h"
#include "game/gameplay/level/LevelControllerSets.h"
#include "game/gameplay/monsters/GymMonstersController.h"
#include "game/gameplay/track/FinishTrackController.h"

namespace Game {

// The sets by level type, in registration order:
//   Bonus    Chest
//   Boss     AttackEffect, BigBoss, BigBossText, GrowthBar, MonsterGrowth
//   Regular  Battle, Boss, FinishTrack, Walls
//   Gym      Battle, Boss, FinishTrack, Walls, MonstersAvatarsRoot, GymMonsters, CharactersYPosition, ArenasRoot
// Creative and Unknown have none. This is the one place that lists them. The avatars' root belongs to a
// feature, above this folder: the root context hands its entry in.
LevelControllerSets GameplayControllerSets(const std::optional<LevelControllerSets::Entry>& avatarsRoot) {
    LevelControllerSets sets;
    sets.Register<ChestController>({LevelType::Bonus});
    sets.Register<AttackEffectController>({LevelType::Boss});
    sets.Register<BigBossController>({LevelType::Boss});
    sets.Register<BigBossTextController>({LevelType::Boss});
    sets.Register<GrowthBarController>({LevelType::Boss});
    sets.Register<MonsterGrowthController>({LevelType::Boss});
    sets.Register<BattleController>({LevelType::Regular, LevelType::Gym});
    sets.Register<BossController>({LevelType::Regular, LevelType::Gym});
    sets.Register<FinishTrackController>({LevelType::Regular, LevelType::Gym});
    sets.Register<WallsController>({LevelType::Regular, LevelType::Gym});
    if (avatarsRoot) sets.Register(*avatarsRoot, {LevelType::Gym});
    sets.Register<GymMonstersController>({LevelType::Gym});
    sets.Register<CharactersYPositionController>({LevelType::Gym});
    sets.Register<ArenasRootController>({LevelType::Gym});
    return sets;
}

}  // namespace Game
