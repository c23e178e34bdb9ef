#pragma once
// The finale's multiplier badge.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"

namespace Game {

struct MultiplierCounterSettings {
    /// Degrees the rays turn each frame.
    float RaysSpeed = 0;
    /// Seconds of a pulse, unscaled.
    float PulseDuration = 0;
    /// Badge scale over the pulse, 0..1.
    Zelmo::AnimationCurve PulseCurve;
    QV_FIELDS(MultiplierCounterSettings, RaysSpeed, PulseDuration, PulseCurve);
};

}  // namespace Game
