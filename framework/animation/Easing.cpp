/*
 * Maps progress p, normally 0 to 1, to eased progress through plain functions, which
 * GetEasingMethod picks by enum value and Interpolate applies to a range. The In forms start
 * slowly, the Out forms mirror them, and the InOut forms join two half-size copies at 0.5. Elastic
 * and Back forms may leave the range 0 to 1 on the way.
 */
#include "framework/animation/Easing.h"

#include <cmath>

namespace Zelmo {

std::span<const std::string_view> EnumNames(EasingType) {
    // Keep this in the same order as kTable in GetEasingMethod: both follow the enum's values.
    static constexpr std::string_view kNames[] = {
        "Linear",     "Curve",       "QuadIn",    "QuadOut",    "QuadInOut",    "CubicIn",   "CubicOut",
        "CubicInOut", "QuartIn",     "QuartOut",  "QuartInOut", "QuintIn",      "QuintOut",  "QuintInOut",
        "SineIn",     "SineOut",     "SineInOut", "CircIn",     "CircOut",      "CircInOut", "ExpoIn",
        "ExpoOut",    "ExpoInOut",   "ElasticIn", "ElasticOut", "ElasticInOut", "BackIn",    "BackOut",
        "SlowBackIn", "SlowBackOut", "BackInOut", "BounceIn",   "BounceOut",    "BounceInOut",
    };
    return kNames;
}

}  // namespace Zelmo

namespace Zelmo::Easing {
namespace {

constexpr float kPi = 3.1415927f;
// Thirteen quarter turns, so the sine is 1 at p = 1 and ElasticIn ends on 1.
constexpr float kElastic = 13.0f * HALF_PI;  // 20.420353

float Pow2(float x) { return std::exp2(x); }

}  // namespace

float Linear(float p) { return p; }
float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2)); }
float QuadInOut(float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; }
float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
    float f = p - 1;
    return f * f * f + 1;
}
float CubicInOut(float p) {
    // The halves meet at 0.5: this one approaches 4 * 0.125 = 0.5, and the other starts from f =
    // -1, giving -0.5 + 1 = 0.5.
    if (p < 0.5f) return 4 * p * p * p;
    float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}
float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
    float f = p - 1;
    // The factor (1 - p) is -f, so this is 1 - f^4; the even power needs the sign turned.
    return f * f * f * (1 - p) + 1;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8 * p * p * p * p;
    float f = p - 1;
    return -8 * f * f * f * f + 1;
}
float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
    float f = p - 1;
    return f * f * f * f * f + 1;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16 * p * p * p * p * p;
    float f = 2 * p - 2;
    return 0.5f * f * f * f * f * f + 1;
}
float SineIn(float p) { return std::sin((p - 1) * HALF_PI) + 1; }
float SineOut(float p) { return std::sin(p * HALF_PI); }
float SineInOut(float p) { return 0.5f * (1 - std::cos(p * kPi)); }
// Needs p within -1 to 1; beyond that the root is of a negative number and gives NaN.
float CircIn(float p) { return 1 - std::sqrt(1 - p * p); }
float CircOut(float p) { return std::sqrt((2 - p) * p); }
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * p * p));
    return 0.5f * (std::sqrt(-((2 * p - 3) * (2 * p - 1))) + 1);
}
// The power alone would give about 0.001 at p = 0, so that end is returned exactly. ExpoOut does
// the same at 1.
float ExpoIn(float p) { return p == 0.0f ? p : Pow2(10 * (p - 1)); }
float ExpoOut(float p) { return p == 1.0f ? p : 1 - Pow2(-10 * p); }
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2(20 * p - 10);
    return -0.5f * Pow2(10 - 20 * p) + 1;
}
float ElasticIn(float p) { return std::sin(kElastic * p) * Pow2(10 * (p - 1)); }
// At p = 0 the sine is -1 and the power 1, so the curve starts at 0.
float ElasticOut(float p) { return std::sin(-kElastic * (p + 1)) * Pow2(-10 * p) + 1; }
float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(kElastic * (2 * p)) * Pow2(10 * (2 * p - 1));
    float q = 2 * p - 1;
    return 0.5f * (std::sin(-kElastic * (q + 1)) * Pow2(-10 * q) + 2);
}
// Dips below the start before rising: p = 0.5 gives 0.125 - 0.5 = -0.375.
float BackIn(float p) { return p * p * p - p * std::sin(p * kPi); }
float BackOut(float p) {
    float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * kPi));
}
float SlowBackIn(float p) { return p * p - p * std::sin(p * kPi); }
float SlowBackOut(float p) {
    float f = 1 - p;
    return 1 - (f * f - f * std::sin(f * kPi));
}
float BackInOut(float p) {
    if (p < 0.5f) {
        float f = 2 * p;
        return 0.5f * (f * f * f - f * std::sin(f * kPi));
    }
    // Runs from 1 down to 0 over the second half, which mirrors the first.
    float f = 1 - (2 * p - 1);
    return 0.5f * (1 - (f * f * f - f * std::sin(f * kPi))) + 0.5f;
}
float BounceIn(float p) { return 1 - BounceOut(1 - p); }
// The pieces meet at height 1: p = 4/11 gives 121 * (16/121) / 16 = 1.
float BounceOut(float p) {
    // Four parabolic pieces; each is (a * p) * p + b * p + c in that order.
    if (p < 4.0f / 11.0f) return (121.0f * p) * p / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p) * p + (-99.0f / 10.0f) * p + 17.0f / 5.0f;
    if (p < 0.9f) return (4356.0f / 361.0f * p) * p + (-35442.0f / 1805.0f) * p + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p) * p + (-513.0f / 25.0f) * p + 268.0f / 25.0f;
}
float BounceInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - BounceOut(1 - 2 * p));
    return 0.5f * BounceOut(2 * p - 1) + 0.5f;
}

EasingFunction GetEasingMethod(EasingType type) {
    using F = float (*)(float);
    // Indexed by the enum's value. The second entry, Curve, falls back to Linear because no curve
    // is available here.
    static constexpr F kTable[] = {
        Linear,     Linear,      QuadIn,      QuadOut,   QuadInOut,  CubicIn,      CubicOut,
        CubicInOut, QuartIn,     QuartOut,    QuartInOut, QuintIn,   QuintOut,     QuintInOut,
        SineIn,     SineOut,     SineInOut,   CircIn,    CircOut,    CircInOut,    ExpoIn,
        ExpoOut,    ExpoInOut,   ElasticIn,   ElasticOut, ElasticInOut, BackIn,    BackOut,
        SlowBackIn, SlowBackOut, BackInOut,   BounceIn,  BounceOut,  BounceInOut,
    };
    static_assert(std::size(kTable) == 34);
    auto index = static_cast<int32_t>(type);
    // Values outside the table, negative ones included, also ease linearly.
    if (index < 0 || index >= static_cast<int32_t>(std::size(kTable))) return EasingFunction(Linear);
    return EasingFunction(kTable[index]);
}

// The time ratio is not clamped, and totalTime must not be 0. From 10 to 20, at 1 of 2 seconds
// with QuadIn, the result is 10 + 10 * 0.25 = 12.5.
float Interpolate(float startValue, float endValue, float currentTime, float totalTime, const EasingFunction& easing) {
    return startValue + (endValue - startValue) * easing(currentTime / totalTime);
}

}  // namespace Zelmo::Easing
