#pragma once
// Value sets of the missions. Saved by number; settings name them by text ("CollectGems"). A mission type's
// name is also the id of its description in the text table.
#include "engine/serialization/Record.h"

namespace Game {

QV_ENUM(MissionType, BreakWallsInLevel, BreakWalls, CollectHatsOnLevel, CollectGems, CollectKeys, CollectMonsters,
        DefeatBosses, FinishWithoutLoss, PassEvolutionGates, CompleteLevels, RunMeters, ThrowEggs, UnlockHats,
        UnlockMonsters, UpgradeMultiplier);
/// Disabled: off the board. Active: counting. Completed: waiting for its claim. Cooldown: on the board, locked.
QV_ENUM(MissionState, Disabled, Active, Completed, Cooldown);

}  // namespace Game
