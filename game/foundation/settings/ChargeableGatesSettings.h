#pragma once
// The counters over chargeable gates.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"

namespace Game {

struct ChargeableGatesSettings {
    /// Seconds of the counter's pulse on each charge.
    float CounterPulseDuration = 0.25f;
    /// Seconds of the counter's fade once the gate is full.
    float CounterHideDuration = 0.5f;
    /// Counter scale over the pulse, 0..1.
    Zelmo::AnimationCurve CounterPulseCurve;
    QV_FIELDS(ChargeableGatesSettings, CounterPulseDuration, CounterHideDuration, CounterPulseCurve);
};

}  // namespace Game
