/*
 * Maps a ratio or a random draw onto the span from Min to Max.
 */
#include "framework/datatypes/FloatRange.h"

#include "engine/math/Math.h"
#include "framework/extensions/RandomExtensions.h"

namespace Zelmo {

float FloatRange::EvaluateClamped(float t) const { return Min + qv::Clamp01(t) * (Max - Min); }

float FloatRange::GetRandomValue(qv::Random& generator) const {
    return Min + RandomExtensions::NextFloat(generator) * (Max - Min);
}

float FloatRange::GetRandomValue(int seed) const {
    // Reseeding also changes what later users of the shared generator draw. A negative seed wraps:
    // -1 becomes 2^64 - 1.
    qv::SharedRandom().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    return GetRandomValue();
}

float FloatRange::GetRandomValue() const { return qv::SharedRandom().Range(Min, Max); }

}  // namespace Zelmo
