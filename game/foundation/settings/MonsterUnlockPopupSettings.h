#pragma once
// The monster unlock popup's rays.
#include "engine/serialization/Record.h"

namespace Game {

struct MonsterUnlockPopupSettings {
    /// Degrees a second.
    float RaysSpeedA = 0;
    /// Degrees a second.
    float RaysSpeedB = 0;
    QV_FIELDS(MonsterUnlockPopupSettings, RaysSpeedA, RaysSpeedB);
};

}  // namespace Game
