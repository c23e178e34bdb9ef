#pragma once
// Value sets of levels and of what a level places on its track. Stored by number wherever they are saved;
// settings name them by text ("Regular", "Hammer").
#include "engine/serialization/Record.h"

namespace Game {

QV_ENUM(LevelType, Unknown, Regular, Bonus, Creative, Boss, Gym);
QV_ENUM(LevelState, Idle, Gameplay, Battle, BattleWin, FailedInBattle, FailedOnTrack, Completed);
QV_ENUM(LevelObjectType, Unknown, Gem, Ball, Energy, Key, Upgrader, Downgrader, Helper, HealGate, HealSphere, Arena);
QV_ENUM(ObstacleType, Unknown, RailColumn, Hammer, Saw, Column, Rotator, Axe, RotatorDouble);
QV_ENUM(SpikesSize, Small, Medium, Large);
QV_ENUM(EvoGateType, Upgrade, Downgrade, Chargeable);
QV_ENUM(GateColor, Orange, Blue, Green, Purple, Red, Yellow);
/// The obstacle or spike strip that killed the hero, or the fight that was lost.
QV_ENUM(FailType, Axe, Column, Hammer, RailColumn, RotatorDouble, Rotator, Saw, SpikesSmall, SpikesMedium, SpikesLarge,
        RegularFight, BossFight, GymFirstFight, GymSecondFight, GymThirdFight);
QV_ENUM(CollectableType, Unknown, Egg, Gem, Energy, Key, Upgrader, Downgrader, HealSphere);
QV_ENUM(HeroState, Idle, Running, Impact, Dead, ArenaReaching, Battle, Win);
QV_ENUM(HeroDamageSource, Obstacle, Squad);
QV_ENUM(TutorialType, None, Moving, Tapping);
QV_ENUM(UpgradeType, Unknown, Power);
QV_ENUM(UpgradeButtonState, Available, AvailableForAds, Disabled);
QV_ENUM(RewardType, Unknown, Gems, Skin);

// Declared for the level format's readers and the authoring tools; no game rule reads them.
QV_ENUM(Direction, Unknown, Left, Right, Forward, Backward);
QV_ENUM(EnemyType, Passive, Normal, Aggressive);
QV_ENUM(ObstacleProperty, False, True);

}  // namespace Game
