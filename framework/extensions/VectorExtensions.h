#pragma once
// Vectors with one component replaced or moved; each returns a new vector.
//
//     using namespace Zelmo::VectorExtensions;
//     Vec3 ground = SetY(position, 0);
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelmo::VectorExtensions {

inline qv::Vec3 SetX(qv::Vec3 v, float x) { return {x, v.y, v.z}; }
inline qv::Vec3 SetY(qv::Vec3 v, float y) { return {v.x, y, v.z}; }
inline qv::Vec3 SetZ(qv::Vec3 v, float z) { return {v.x, v.y, z}; }
inline qv::Vec3 SetXY(qv::Vec3 v, float x, float y) { return {x, y, v.z}; }
inline qv::Vec2 SetX(qv::Vec2 v, float x) { return {x, v.y}; }
inline qv::Vec2 SetY(qv::Vec2 v, float y) { return {v.x, y}; }
inline qv::Vec3 AddX(qv::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
inline qv::Vec3 AddY(qv::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
inline qv::Vec3 AddZ(qv::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
inline qv::Vec3 SubstractX(qv::Vec3 v, float x) { return {v.x - x, v.y, v.z}; }
inline qv::Vec3 SubstractY(qv::Vec3 v, float y) { return {v.x, v.y - y, v.z}; }
inline qv::Vec3 SubstractZ(qv::Vec3 v, float z) { return {v.x, v.y, v.z - z}; }
inline qv::Vec3 Invert(qv::Vec3 v) { return -v; }
inline qv::Vec2 Invert(qv::Vec2 v) { return -v; }
inline qv::Vec3 ToScaleVector(float s) { return {s, s, s}; }
inline float GetMagnitude(qv::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// Per component: |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
inline bool Approximately(float a, float b) {
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}
inline bool Approximately(qv::Vec3 a, qv::Vec3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}
inline bool Approximately(qv::Vec2 a, qv::Vec2 b) { return Approximately(a.x, b.x) && Approximately(a.y, b.y); }

/// Rotates v by the rotation of Euler angles x, y, z in degrees (z, then x, then y).
inline qv::Vec3 RotateTo(qv::Vec3 v, float x, float y, float z) { return qv::EulerToQuat({x, y, z}) * v; }
inline qv::Vec3 RotateToX(qv::Vec3 v, float degrees) { return RotateTo(v, degrees, 0, 0); }
inline qv::Vec3 RotateToY(qv::Vec3 v, float degrees) { return RotateTo(v, 0, degrees, 0); }
inline qv::Vec3 RotateToZ(qv::Vec3 v, float degrees) { return RotateTo(v, 0, 0, degrees); }

}  // namespace Zelmo::VectorExtensions
