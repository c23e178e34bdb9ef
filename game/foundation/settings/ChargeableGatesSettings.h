#pragma once
// The counter animation of every chargeable gate.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"

namespace Game {

struct ChargeableGatesSettings {
    /// Seconds of the counter's pulse after each landed throw; above 0.
    float CounterPulseDuration = 0.25f;
    /// Seconds the counter takes to shrink away once a hidable gate is charged.
    float CounterHideDuration = 0.5f;
    /// Counter scale over the pulse (0..1 of its time); should start and end at 1, or the counter jumps.
    Zelmo::AnimationCurve CounterPulseCurve;
    QV_FIELDS(ChargeableGatesSettings, CounterPulseDuration, CounterHideDuration, CounterPulseCurve);

    void Check(qv::RecordReader& reader) const {
        reader.Require(CounterPulseDuration > 0, "CounterPulseDuration", "must be above 0");
        reader.Require(CounterHideDuration > 0, "CounterHideDuration", "must be above 0");
    }
};

}  // namespace Game
