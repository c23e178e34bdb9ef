#pragma once
// Three authored floats read as a JSON array, [x, y, z], for points and offsets in settings.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

#include <vector>

namespace Game {

/// Fails reading unless exactly three numbers are given.
inline void RequireFloat3(qv::RecordReader& reader, const std::vector<float>& value, std::string_view field) {
    reader.Require(value.size() == 3, field, "must hold three numbers [x, y, z]");
}

inline qv::Vec3 ToVec3(const std::vector<float>& value) {
    return value.size() == 3 ? qv::Vec3(value[0], value[1], value[2]) : qv::Vec3(0);
}

}  // namespace Game
