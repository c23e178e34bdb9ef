/*
 * Draws every kind of random number from one 256-bit state, so any call shifts all later results
 * of that generator.
 */
#include "engine/math/Random.h"

namespace qv {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances `seed`, a local copy, so the four words differ.
    for (auto& s : _s) s = SplitMix(seed);
}

uint64_t Random::NextU64() {
    // xoshiro256**
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

uint32_t Random::NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

// The top 53 bits are what a double holds exactly, so the result stays below 1.
double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float Random::Range(float min, float max) {
    // 24 bits, divided by 2^24 - 1 so that both ends are reachable.
    float t = static_cast<float>(NextU32() >> 8) / 16777215.0f;
    return min + (max - min) * t;
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the full int range does not fit in an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

Random& SharedRandom() {
    // Starts from seed 0 until someone seeds it.
    static Random shared(0);
    return shared;
}

}  // namespace qv
