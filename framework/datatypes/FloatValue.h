#pragma once
// A mutable box for one float, driven by the value tweens (FloatValueExtensions) and read by its owner.
//
//     Zelmo::FloatValue fill(0);
//     object.StartRoutine(Zelmo::FloatValueExtensions::TweenValue(fill, 0, 1, 0.5f));
#include "engine/serialization/Record.h"

namespace Zelmo {

class FloatValue {
public:
    explicit FloatValue(float value = 0) : Value(value) {}
    void SetValue(float value) { Value = value; }
    float Value;
    QV_FIELDS(FloatValue, Value);
};

}  // namespace Zelmo
