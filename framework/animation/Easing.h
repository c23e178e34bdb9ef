#pragma once
// Easing curves: pure functions of a linear progress p that return an eased progress.
//
//     float eased = Zelmo::Easing::SlowBackOut(0.5f);                   // 1.25
//     Zelmo::EasingFunction f = Zelmo::Easing::GetEasingMethod(type);   // fetch once, call every tick
//     float v = Zelmo::Easing::Interpolate(10, 20, 0.5f, 1.0f, f);
//
// For p from 0 to 1 every curve starts at 0 and ends at 1 (within float error). Input is not clamped: a p
// outside 0..1 extrapolates the same formula. Single precision throughout, so a curve gives the same
// floats on every platform.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace Zelmo {

/// Stored in settings and scene data: the numbering is part of the saved format and never changes.
enum class EasingType : int32_t {
    Linear = 0,
    Curve = 1,  // an authored keyframe curve stored beside the setting; the table maps it to Linear
    QuadIn = 2,
    QuadOut = 3,
    QuadInOut = 4,
    CubicIn = 5,
    CubicOut = 6,
    CubicInOut = 7,
    QuartIn = 8,
    QuartOut = 9,
    QuartInOut = 10,
    QuintIn = 11,
    QuintOut = 12,
    QuintInOut = 13,
    SineIn = 14,
    SineOut = 15,
    SineInOut = 16,
    CircIn = 17,
    CircOut = 18,
    CircInOut = 19,
    ExpoIn = 20,
    ExpoOut = 21,
    ExpoInOut = 22,
    ElasticIn = 23,
    ElasticOut = 24,
    ElasticInOut = 25,
    BackIn = 26,
    BackOut = 27,
    SlowBackIn = 28,
    SlowBackOut = 29,
    BackInOut = 30,
    BounceIn = 31,
    BounceOut = 32,
    BounceInOut = 33,
};

/// The names of the values in order, so authored data may name an easing ("SlowBackOut").
std::span<const std::string_view> EnumNames(EasingType);

/// An easing method: one of the functions below or the evaluation of an authored curve.
using EasingFunction = std::function<float(float)>;

namespace Easing {

inline constexpr float HALF_PI = 1.5707963705062866f;

float Linear(float p);
float QuadIn(float p);
float QuadOut(float p);
float QuadInOut(float p);
float CubicIn(float p);
float CubicOut(float p);
float CubicInOut(float p);
float QuartIn(float p);
float QuartOut(float p);
float QuartInOut(float p);
float QuintIn(float p);
float QuintOut(float p);
float QuintInOut(float p);
float SineIn(float p);
float SineOut(float p);
float SineInOut(float p);
float CircIn(float p);
float CircOut(float p);
float CircInOut(float p);
float ExpoIn(float p);
float ExpoOut(float p);
float ExpoInOut(float p);
float ElasticIn(float p);
float ElasticOut(float p);
float ElasticInOut(float p);
/// Overshoots through a sine term: -0.375 at 0.5.
float BackIn(float p);
/// Rises to 1.375 at 0.5 before settling at 1; popups prefer SlowBackOut.
float BackOut(float p);
float SlowBackIn(float p);
float SlowBackOut(float p);
float BackInOut(float p);
float BounceIn(float p);
float BounceOut(float p);
float BounceInOut(float p);

/// The function named by `type`. Linear, Curve and any value outside the table give Linear.
EasingFunction GetEasingMethod(EasingType type);

/// start + (end - start) * easing(currentTime / totalTime); not clamped, and totalTime is not checked.
float Interpolate(float startValue, float endValue, float currentTime, float totalTime, const EasingFunction& easing);

}  // namespace Easing
}  // namespace Zelmo
