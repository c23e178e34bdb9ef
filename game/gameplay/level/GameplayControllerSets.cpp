#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/finale/ArenasRootController.h"
#include "game/gameplay/finale/BossController.h"
#include "game/gameplay/finale/WallsController.h"
#include "game/gameplay/level/LevelControllerSets.h"
#include "game/gameplay/track/FinishTrackController.h"

namespace Game {

// The sets by level type, in registration order:
//   Bonus    Chest
//   Boss     AttackEffect, BigBoss, BigBossText, GrowthBar, MonsterGrowth
//   Regular  Battle, Boss, FinishTrack, Walls
//   Gym      Battle, Boss, FinishTrack, Walls, MonstersAvatarsRoot, GymMonsters, CharactersYPosition, ArenasRoot
// Creative and Unknown have none. This is the one place that lists them: a controller joins its row here once
// it exists. Not yet built, so absent from their sets: every Bonus and Boss controller (with the bonus level's
// chest view the Chest controller drives), and the Gym-only controllers but the arenas' root.
LevelControllerSets GameplayControllerSets() {
    LevelControllerSets sets;
    sets.Register<BattleController>({LevelType::Regular, LevelType::Gym});
    sets.Register<BossController>({LevelType::Regular, LevelType::Gym});
    sets.Register<FinishTrackController>({LevelType::Regular, LevelType::Gym});
    sets.Register<WallsController>({LevelType::Regular, LevelType::Gym});
    sets.Register<ArenasRootController>({LevelType::Gym});
    return sets;
}

}  // namespace Game
