#pragma once
// Whether the popup that asks for a video before a bonus level exists; the root context sets it at start
// (on for Android builds).
#include "engine/serialization/Record.h"

namespace Game {

struct BonusPopupSettings {
    bool IsAvailable = false;
    QV_FIELDS(BonusPopupSettings, IsAvailable);
};

}  // namespace Game
