/*
 * Builds float and integer draws on one NextDouble each from the caller's generator, so the order
 * of calls decides the results.
 */
#include "framework/extensions/RandomExtensions.h"

#include "framework/extensions/NumbersExtensions.h"

namespace Zelmo::RandomExtensions {

float NextFloat(qv::Random& generator) {
    float f = static_cast<float>(generator.NextDouble());
    // A double just below 1 narrows to 1.0f; the draw promises [0, 1).
    return f < 1.0f ? f : 0x1.fffffep-1f;
}

float NextFloat(qv::Random& generator, float minInclusive, float maxInclusive) {
    return (maxInclusive - minInclusive) * NextFloat(generator) + minInclusive;
}

int NextInt(qv::Random& generator, int minInclusive, int maxInclusive) {
    float span = static_cast<float>(maxInclusive) - static_cast<float>(minInclusive);
    // For 0 to 2, a draw of 0.2 gives 0.4 and rounds to 0, while 0.8 gives 1.6 and rounds to 2.
    return NumbersExtensions::RoundToInt(span * NextFloat(generator) + static_cast<float>(minInclusive));
}

uint64_t UnpredictableSeed() { return qv::SharedRandom().NextU64(); }

}  // namespace Zelmo::RandomExtensions
