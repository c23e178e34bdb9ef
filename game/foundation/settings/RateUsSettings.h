#pragma once
// When the game asks the store for a review.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct RateUsSettings {
    /// The level number (from 0, as saved) at whose every load the review is asked for. Negative: never.
    int32_t RequestOnLevel = 4;
    QV_FIELDS(RateUsSettings, RequestOnLevel);
};

}  // namespace Game
