#pragma once
// The cover that hides a level while it is built.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct TransitionSettings {
    /// Seconds of the fade, unscaled.
    float Duration = 0;
    /// RGBA, 0..1.
    qv::Vec4 Color{1};
    QV_FIELDS(TransitionSettings, Duration, Color);
};

}  // namespace Game
