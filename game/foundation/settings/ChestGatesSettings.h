#pragma once
// Chest gates: their pulse on each key and the gems they spread and fly to the gems counter.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/animation/Easing.h"

namespace Game {

struct ChestGatesSettings {
    /// Seconds.
    float HideDuration = 0;
    /// Seconds.
    float PulseDuration = 0;
    /// Scale over the pulse, 0..1.
    Zelmo::AnimationCurve PulseCurve;
    /// Seconds.
    float GemsSpreadDelay = 0;
    /// World units: the radius of the burst of gems around the gate.
    float GemsSpreadDistance = 0;
    /// Seconds.
    float GemsSpreadDuration = 0;
    Zelmo::EasingType GemsSpreadEasing = Zelmo::EasingType::Linear;
    /// Seconds.
    float GemsFlyingDelay = 0;
    /// Seconds.
    float GemsFlyingTime = 0;
    /// Seconds between two gems' flights.
    float GemsFlyingStep = 0;
    Zelmo::EasingType GemsFlyingEasing = Zelmo::EasingType::Linear;
    QV_FIELDS(ChestGatesSettings, HideDuration, PulseDuration, PulseCurve, GemsSpreadDelay, GemsSpreadDistance, GemsSpreadDuration, GemsSpreadEasing, GemsFlyingDelay, GemsFlyingTime, GemsFlyingStep, GemsFlyingEasing);
};

}  // namespace Game
