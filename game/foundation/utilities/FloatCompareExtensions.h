#pragma once
// Float comparisons with a tolerance of 1e-4, for multipliers: 1.0 and 1.00005 are equal.
namespace Game::FloatCompareExtensions {

inline constexpr float kTolerance = 1e-4f;

inline bool Equal(float a, float b) { return (a - b < 0 ? b - a : a - b) < kTolerance; }
inline bool Greater(float a, float b) { return a - b > kTolerance; }
inline bool Less(float a, float b) { return b - a > kTolerance; }
inline bool GreaterOrEqual(float a, float b) { return Greater(a, b) || Equal(a, b); }
inline bool LessOrEqual(float a, float b) { return Less(a, b) || Equal(a, b); }

}  // namespace Game::FloatCompareExtensions
