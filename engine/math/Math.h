#pragma once
// Vectors, rotations and the axis conventions of the whole game.
//
// Left-handed: +x right, +y up, +z forward. A positive yaw turns +z towards +x; front faces are clockwise.
// Euler angles are degrees, applied z, then x, then y, and read back in [0, 360).
//
//     Quat q = EulerToQuat({0, 90, 0});   // faces +x
//     Vec3 f = q * kForward;              // (1, 0, 0)
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace qv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

/// Rotation from Euler degrees: z first, then x, then y.
Quat EulerToQuat(Vec3 degrees);
/// Euler degrees of a rotation, each in [0, 360); pitch in (-90, 90) reads back as itself mod 360.
Vec3 QuatToEuler(Quat q);
/// Rotation whose forward is `forward` and whose up is as near `up` as it can be. A zero forward gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Angle in [0, 360).
float Repeat360(float degrees);

/// Float to integer casts that saturate instead of overflowing; NaN gives 0.
template <class I>
I SaturatingCast(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}
/// Integer addition that stops at the type's limits instead of overflowing.
template <class I>
constexpr I SaturatingAdd(I a, I b) {
    I sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}
template <class I>
constexpr void SaturatingIncrement(I& value) {
    value = SaturatingAdd(value, I{1});
}
/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4) and saturates.
int RoundToInt(double v);
int64_t RoundToLong(double v);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

/// A translation, rotation and scale, composed as T * R * S.
Mat4 ComposeTrs(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace qv
