#pragma once
// An authored pair of integers, evaluated by a ratio (rounded halves to even) or drawn at random.
//
//     Zelmo::IntRange r{0, 10};
//     r.Evaluate(0.25f);          // 2 (2.5 rounds to even)
//     r.EvaluateClamped(0.25f);   // 2.5f, not rounded
#include "engine/math/Random.h"
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Zelmo {

struct IntRange {
    int32_t Min = 0;
    int32_t Max = 0;

    int32_t Clamp(int32_t value) const { return value < Min ? Min : (value > Max ? Max : value); }
    bool Contains(int32_t value) const { return Min <= value && value <= Max; }
    /// float(value - Min) / float(Max - Min), not clamped.
    float InverseLerp(int32_t value) const;
    float InverseLerpClamped(int32_t value) const { return InverseLerp(Clamp(value)); }
    /// RoundToInt(float(Max - Min) * t + float(Min)); not clamped.
    int32_t Evaluate(float t) const;
    /// clamp01(t) * (Max - Min) + Min, as a float.
    float EvaluateClamped(float t) const;

    int32_t GetRandomValue(qv::Random& generator) const;
    int32_t GetRandomIntValue(qv::Random& generator) const { return GetRandomValue(generator); }
    /// Re-seeds the shared generator with `seed`, then Evaluate of a draw in [0, 1].
    int32_t GetRandomValue(int seed) const;
    /// Evaluate of a draw in [0, 1] from the shared generator.
    int32_t GetRandomValue() const;

    bool operator==(const IntRange&) const = default;
    QV_FIELDS(IntRange, Min, Max);
};

}  // namespace Zelmo
