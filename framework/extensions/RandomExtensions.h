#pragma once
// Draws on a generator object: the game's own seeded generator, so a seed reproduces a run.
//
//     qv::Random generator(seed);
//     float f = Zelmo::RandomExtensions::NextFloat(generator);        // [0, 1)
//     int i = Zelmo::RandomExtensions::NextInt(generator, 0, 2);      // 0, 1 or 2; the ends half as likely
//
// UnpredictableSeed() serves calls that ask for "any seed": it draws from the shared generator, which the
// world seeds at start, so every new generator differs while a whole run stays reproducible.
#include "engine/math/Random.h"

#include <cstdint>

namespace Zelmo::RandomExtensions {

/// The generator's next double narrowed to float, in [0, 1).
float NextFloat(qv::Random& generator);
/// (max - min) * NextFloat + min, in floats.
float NextFloat(qv::Random& generator, float minInclusive, float maxInclusive);
/// RoundToInt((max - min) * NextFloat + min): both ends reachable, each half as likely as an inner value.
int NextInt(qv::Random& generator, int minInclusive, int maxInclusive);
/// A fresh seed for a generator that was given none.
uint64_t UnpredictableSeed();

}  // namespace Zelmo::RandomExtensions
