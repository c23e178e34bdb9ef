#pragma once
// A width and a height in integers.
//
//     Zelmo::SizeInt s{3, 5};
//     s * 2;       // {6, 10}
//     s * 0.5f;    // {1, 2}: each product truncated toward zero
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelmo {

struct SizeInt {
    int32_t Width = 0;
    int32_t Height = 0;

    SizeInt() = default;
    SizeInt(int32_t width, int32_t height) : Width(width), Height(height) {}

    bool operator==(const SizeInt&) const = default;
    /// Each field times k in integers, saturating at the int range (a product past it would be undefined).
    SizeInt operator*(int32_t k) const {
        auto times = [k](int32_t v) { return qv::SaturatingCast<int32_t>(static_cast<double>(int64_t{v} * k)); };
        return {times(Width), times(Height)};
    }
    /// Each field times k as a float, truncated toward zero (saturating).
    SizeInt operator*(float k) const {
        return {qv::SaturatingCast<int32_t>(static_cast<float>(Width) * k),
                qv::SaturatingCast<int32_t>(static_cast<float>(Height) * k)};
    }
    /// "Size[{width}, {height}]".
    std::string ToString() const;
    size_t Hash() const;
    QV_FIELDS(SizeInt, Width, Height);
};

}  // namespace Zelmo

template <>
struct std::hash<Zelmo::SizeInt> {
    size_t operator()(const Zelmo::SizeInt& s) const noexcept { return s.Hash(); }
};
