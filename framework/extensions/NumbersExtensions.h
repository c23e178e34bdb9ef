#pragma once
// Rounding of authored floats to integers, halves to the even neighbour, saturating at the int range.
//
//     Zelmo::NumbersExtensions::RoundToInt(2.5f);   // 2
//     Zelmo::NumbersExtensions::RoundToInt(3.5f);   // 4
#include "engine/math/Math.h"

namespace Zelmo::NumbersExtensions {

/// The float widened to double and rounded, halves to even (-2.5 gives -2). NaN gives 0.
inline int RoundToInt(float value) { return qv::RoundToInt(static_cast<double>(value)); }

}  // namespace Zelmo::NumbersExtensions
