#pragma once
// The authored value records of the component tweens.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Zelmo {

/// One cycle's length and the wait before the first, in seconds.
struct TweenTimingsValue {
    float Duration = 0;
    float Delay = 0;
    QV_FIELDS(TweenTimingsValue, Duration, Delay);
};

struct TweenFloatValue {
    float Start = 0;
    float End = 0;
    QV_FIELDS(TweenFloatValue, Start, End);
};

struct TweenIntValue {
    int32_t Start = 0;
    int32_t End = 0;
    QV_FIELDS(TweenIntValue, Start, End);
};

struct TweenLongValue {
    int64_t Start = 0;
    int64_t End = 0;
    QV_FIELDS(TweenLongValue, Start, End);
};

}  // namespace Zelmo
