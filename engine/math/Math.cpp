/*
 * Converts between Euler angles, quaternions and matrices in the axis order y * x * z, so the two
 * Euler functions must change together. Degenerate input gets a fixed answer, not NaN.
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qv {

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which is outside the
    // range.
    if (r >= 360.0f) r = 0;
    return r;
}

Quat EulerToQuat(Vec3 d) {
    Quat qx = glm::angleAxis(d.x * kDegToRad, kRight);
    Quat qy = glm::angleAxis(d.y * kDegToRad, kUp);
    Quat qz = glm::angleAxis(d.z * kDegToRad, kForward);
    return qy * qx * qz;
}

Vec3 QuatToEuler(Quat q) {
    // R = Ry * Rx * Rz, so R(row 1, column 2) = -sin(x). glm is column-major: m[col][row].
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees both atan2 arguments approach zero.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all yaw into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Repeat360(x * kRadToDeg), Repeat360(y * kRadToDeg), Repeat360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    // Written as a negation so that a NaN length also gives identity.
    if (!(len > 1e-8f)) return IdentityQuat();
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // An `up` parallel to forward leaves no sideways axis.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

int RoundToInt(double v) { return SaturatingCast<int>(std::nearbyint(v)); }
int64_t RoundToLong(double v) { return SaturatingCast<int64_t>(std::nearbyint(v)); }

Mat4 ComposeTrs(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1);
    return m;
}

}  // namespace qv
