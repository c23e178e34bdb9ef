#pragma once
// Value sets of monsters. Stored by number wherever they are saved; settings name them by text.
#include "engine/serialization/Record.h"

namespace Game {

/// Identity of a monster. 32 to 37 are the alternate creatures, loaded only in development builds.
QV_ENUM(MonsterType, Unknown, Bat, Bird, Blossom, Bumble, Cactus, Cat, DarkDragon, Dog, Dragon, Flora, Flower, Haunt,
        Hermit, Horror, Mole, Mushroom, Phantom, Plant, Rabbit, Reaper, Scorpion, Shade, Snake, Spider, Werewolf, Worm,
        Angel, Death, Flame, Icicle, Wind, Tidehorn, Mosstusk, Emberwing, Snapjaw, Puddlebeak, Mindwraith);
inline constexpr int kMonsterTypeCount = 38;
/// Evolution stage; indexes a monster's evolutions.
QV_ENUM(MonsterSize, Small, Medium, Large);
QV_ENUM(MonsterCategory, Good, Bad);
QV_ENUM(MonsterState, Idle, Running, ArenaReaching, Battle, DeadOnBattle, DeadOnTrack);
/// Position in a level's list of good monsters.
QV_ENUM(MonsterIndex, First, Second, Third, Fourth, Fifth);
QV_ENUM(MonsterProgressState, Locked, Unlocked, Owned, Hidden);
QV_ENUM(MonsterAnimationType, Attack, BattleCry, Damage, Die, Idle, Running);
QV_ENUM(OrbType, Orange, Green, Blue, Purple, Pink, Yellow);
QV_ENUM(ProjectileType, FireballSmall, Fireball, BlackHole, Blue, BlueSmall, Darkness, Electro, ElectroBall, ElectroSmall,
        Green, GreenBlue, IceBall, Icicle, Pink, Poison, Purple, Snowball);

}  // namespace Game
