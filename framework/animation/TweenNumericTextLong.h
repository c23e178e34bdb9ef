#pragma once
// Counts a 64-bit number in a text (see TweenNumericText); the count runs in floats, so amounts above 2^24
// step in the float's resolution.
#include "framework/animation/TweenNumericText.h"
#include "framework/animation/TweenValues.h"

namespace Zelmo {

class TweenNumericTextLong : public TweenNumericText<int64_t, TweenLongValue> {};

}  // namespace Zelmo
