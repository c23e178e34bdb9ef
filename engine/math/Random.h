#pragma once
// The game's own random generator: the same numbers on every platform for the same seed.
// Small seeds (0, 1, 2...) are mixed by splitmix64, so neighbouring seeds give unrelated streams.
//
//     qv::Random rng(42);
//     float x = rng.Range(-1.0f, 1.0f);   // both bounds included
//     int i = rng.RangeInt(0, 10);        // 0..9
//
// SharedRandom() is the engine's shared, re-seedable source; the world seeds it at start.
#include <cstdint>

namespace qv {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();
    uint64_t NextU64();
    /// Uniform in [0, 1).
    double NextDouble();
    /// Uniform in [min, max], both included (as the engine's range draw).
    float Range(float min, float max);
    /// Uniform in [min, maxExclusive); returns min when the range is empty.
    int RangeInt(int min, int maxExclusive);

private:
    uint64_t _s[4];
};

Random& SharedRandom();

}  // namespace qv
