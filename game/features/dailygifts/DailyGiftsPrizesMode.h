#pragma once
// What the large gift of the last day gives: a hat or a monster, both, or gems when neither is left.
#include "engine/serialization/Record.h"

namespace Game {

/// Numbered from 0 in this order (an int is 32 bits).
QV_ENUM(DailyGiftsPrizesMode, OnePrize, TwoPrizes, GemsOnly);

}  // namespace Game
