#pragma once
// The look of one day in the daily gifts' row.
#include "engine/serialization/Record.h"

namespace Game {

/// Numbered from 0 in this order (an int is 32 bits).
QV_ENUM(DailyGiftsItemState, Claimed, Active, Locked);

}  // namespace Game
