#pragma once
// A mutable box for one integer, shared by reference between an owner and a tween or a view.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Zelmo {

class IntValue {
public:
    explicit IntValue(int32_t value = 0) : Value(value) {}
    int32_t Value;
    QV_FIELDS(IntValue, Value);
};

}  // namespace Zelmo
