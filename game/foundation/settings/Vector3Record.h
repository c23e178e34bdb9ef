#pragma once
// A point or direction written in settings as {"x": 0, "y": 1, "z": 2}.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct Vector3Record {
    float x = 0;
    float y = 0;
    float z = 0;
    QV_FIELDS(Vector3Record, x, y, z);

    qv::Vec3 Value() const { return {x, y, z}; }
};

}  // namespace Game
