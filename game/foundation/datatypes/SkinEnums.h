#pragma once
// The kinds, rarities and states of the hero's skins (hats). Saved as their numbers.
#include "engine/serialization/Record.h"

namespace Game {

/// What a skin dresses; hats are the only kind.
QV_ENUM(SkinType, Hat);
/// The bundle a skin comes in.
QV_ENUM(SkinRarity, Common, Premium);
/// Locked: not on sale, only won as a prize. Unlocked: on sale. Owned: the player has it. Equipped: owned and worn.
QV_ENUM(SkinState, Locked, Unlocked, Owned, Equipped);

}  // namespace Game
