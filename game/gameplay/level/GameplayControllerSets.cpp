#include "game/gameplay/level/LevelControllerSets.h"

namespace Game {

// The sets by level type, in registration order:
//   Bonus    Chest
//   Boss     AttackEffect, BigBoss, BigBossText, GrowthBar, MonsterGrowth
//   Regular  Battle, Boss, FinishTrack, Walls
//   Gym      Battle, Boss, FinishTrack, Walls, MonstersAvatarsRoot, GymMonsters, CharactersYPosition, ArenasRoot
// Creative and Unknown have none. This is the one place that lists them: a controller joins its row here once
// it exists. Not yet built, so absent from their sets: every Bonus and Boss controller, and of the Regular and
// Gym sets all but those registered below.
LevelControllerSets GameplayControllerSets() {
    LevelControllerSets sets;
    return sets;
}

}  // namespace Game
