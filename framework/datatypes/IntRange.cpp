/*
 * Converts between integers and ratios in float arithmetic; each random draw is a ratio passed
 * through Evaluate, so it is rounded the same way.
 */
#include "framework/datatypes/IntRange.h"

#include "engine/math/Math.h"
#include "framework/extensions/NumbersExtensions.h"
#include "framework/extensions/RandomExtensions.h"

namespace Zelmo {
namespace {
// Max - Min can leave the int range (Min = INT_MIN, Max = INT_MAX): take it in 64 bits.
float Span(int32_t min, int32_t max) { return static_cast<float>(static_cast<int64_t>(max) - min); }
}  // namespace

float IntRange::InverseLerp(int32_t value) const {
    return static_cast<float>(static_cast<int64_t>(value) - Min) / Span(Min, Max);
}

int32_t IntRange::Evaluate(float t) const {
    return NumbersExtensions::RoundToInt(Span(Min, Max) * t + static_cast<float>(Min));
}

float IntRange::EvaluateClamped(float t) const { return qv::Clamp01(t) * Span(Min, Max) + static_cast<float>(Min); }

int32_t IntRange::GetRandomValue(qv::Random& generator) const {
    return Evaluate(RandomExtensions::NextFloat(generator));
}

int32_t IntRange::GetRandomValue(int seed) const {
    qv::SharedRandom().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    return GetRandomValue();
}

// Rounding gives the two end values half the share of an inner one: for {0, 10}, 0 comes from
// ratios up to 0.05, but 1 from those between 0.05 and 0.15.
int32_t IntRange::GetRandomValue() const { return Evaluate(qv::SharedRandom().Range(0.0f, 1.0f)); }

}  // namespace Zelmo
