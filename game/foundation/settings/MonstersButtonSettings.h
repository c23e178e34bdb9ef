#pragma once
// The monsters-collection button.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct MonstersButtonSettings {
    /// Level number from which it shows.
    int32_t AvailableFromLevel = 2;
    QV_FIELDS(MonstersButtonSettings, AvailableFromLevel);
};

}  // namespace Game
