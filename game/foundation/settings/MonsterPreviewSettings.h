#pragma once
// The monster preview beside the win popup.
#include "engine/serialization/Record.h"

namespace Game {

struct MonsterPreviewSettings {
    /// Seconds.
    float TweenDelay = 0;
    /// Seconds.
    float TweenDuration = 0;
    QV_FIELDS(MonsterPreviewSettings, TweenDelay, TweenDuration);
};

}  // namespace Game
