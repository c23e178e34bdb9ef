#pragma once
// The text of a multiplier: "X" and one decimal, the multiplier rounded to tenths with halves to even
// (1.25 is X1.2, 1.35 is X1.4, 20 is X20.0). The texts of X0.0 to X14.9 are made once and shared.
#include <string>

namespace Game::MultiplierTextUtil {

inline constexpr int kCachedTexts = 150;

/// A negative multiplier reads as X0.0: walls and counters never show one.
const std::string& ToMultiplierString(float multiplier);

}  // namespace Game::MultiplierTextUtil
