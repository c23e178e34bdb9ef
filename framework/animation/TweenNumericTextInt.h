#pragma once
// Counts a 32-bit number in a text (see TweenNumericText).
#include "framework/animation/TweenNumericText.h"
#include "framework/animation/TweenValues.h"

namespace Zelmo {

class TweenNumericTextInt : public TweenNumericText<int32_t, TweenIntValue> {};

}  // namespace Zelmo
