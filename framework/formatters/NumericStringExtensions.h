#pragma once
// Decimal texts of counters that change every tick.
//
//     label.SetText(Zelmo::NumericStringExtensions::ToCachedString(gems));
//
// The texts of 0 to BufferSize - 1 are made once, on first use, and kept for the life of the process;
// CachedText() gives a reference into that table. Other values get a new text on each call.
#include <string>

namespace Zelmo::NumericStringExtensions {

inline constexpr int BufferSize = 1000;

/// The decimal text of `value`: a copy of the cached text for 0 to 999 (short enough to need no
/// allocation), a new text for other values.
std::string ToCachedString(int value);
/// The cached text itself for 0 to 999; null for any other value.
const std::string* CachedText(int value);

}  // namespace Zelmo::NumericStringExtensions
