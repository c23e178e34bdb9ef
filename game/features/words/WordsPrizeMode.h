#pragma once
// What the word's prize is: a character or a hat while one is left, else gems.
#include "engine/serialization/Record.h"

namespace Game {

/// Numbered from 0 in this order (an int is 32 bits).
QV_ENUM(WordsPrizeMode, Skin, Gems);

}  // namespace Game
