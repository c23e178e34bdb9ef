#pragma once
// A width and a height in floats.
//
//     Zelmo::Size s{2, 3};
//     (s * 0.5f).ToString();   // "Size[1.0, 1.5]"
#include "engine/serialization/Record.h"

#include <cstddef>
#include <string>

namespace Zelmo {

struct Size {
    float Width = 0;
    float Height = 0;

    Size() = default;
    Size(float width, float height) : Width(width), Height(height) {}

    /// Exact comparison of both fields.
    bool operator==(const Size&) const = default;
    Size operator*(float k) const { return {Width * k, Height * k}; }
    /// "Size[{width}, {height}]", one decimal each.
    std::string ToString() const;
    size_t Hash() const;
    QV_FIELDS(Size, Width, Height);
};

}  // namespace Zelmo

template <>
struct std::hash<Zelmo::Size> {
    size_t operator()(const Zelmo::Size& s) const noexcept { return s.Hash(); }
};
