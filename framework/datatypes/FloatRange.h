#pragma once
// An authored pair of floats, evaluated by a ratio or drawn at random.
//
//     Zelmo::FloatRange speed{2.0f, 5.0f};
//     speed.Evaluate(0.5f);               // 3.5, not clamped
//     speed.EvaluateClamped(1.5f);        // 5
//     speed.GetRandomValue(generator);    // from a seeded generator object
//
// Min == Max makes InverseLerp divide by zero (infinite or NaN), as float division does.
#include "engine/math/Random.h"
#include "engine/serialization/Record.h"

namespace Zelmo {

struct FloatRange {
    float Min = 0;
    float Max = 0;

    float Clamp(float value) const { return value < Min ? Min : (value > Max ? Max : value); }
    bool Contains(float value) const { return Min <= value && value <= Max; }
    /// (value - Min) / (Max - Min), not clamped.
    float InverseLerp(float value) const { return (value - Min) / (Max - Min); }
    float GetPosition(float value) const { return InverseLerp(value); }
    float InverseLerpClamped(float value) const { return InverseLerp(Clamp(value)); }
    float GetClampedPosition(float value) const { return InverseLerpClamped(value); }
    /// Min + (Max - Min) * t, not clamped.
    float Evaluate(float t) const { return Min + (Max - Min) * t; }
    float GetValueByPosition(float t) const { return Evaluate(t); }
    float EvaluateClamped(float t) const;
    float Lerp(float t) const { return EvaluateClamped(t); }

    /// Min + NextFloat(generator) * (Max - Min).
    float GetRandomValue(qv::Random& generator) const;
    /// Re-seeds the shared generator with `seed`, then draws in [Min, Max].
    float GetRandomValue(int seed) const;
    /// A draw in [Min, Max] from the shared generator.
    float GetRandomValue() const;

    bool operator==(const FloatRange&) const = default;
    QV_FIELDS(FloatRange, Min, Max);
};

}  // namespace Zelmo
