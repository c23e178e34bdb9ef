/*
 * Approximates sines and roots and solves small angle, line and throw problems. Apart from the
 * random pair, which draws from the shared generator, results depend on the arguments alone.
 */
#include "framework/extensions/ZelmoMath.h"

#include "engine/math/Random.h"

#include <cmath>

namespace Zelmo::ZelmoMath {

float FastSin(float x) {
    if (!std::isfinite(x)) return 0;
    if (x < -PI || x > PI) {
        x = std::fmod(x, DOUBLE_PI);  // exact, sign of x
        if (x > PI) x -= DOUBLE_PI;
        else if (x < -PI) x += DOUBLE_PI;
    }
    // This parabola meets the sine at 0, PI/2 and PI; the next line bends it closer between them.
    // At PI/6 it gives 0.556, corrected to 0.5.
    float y = 1.2732395f * x - 0.40528473f * x * std::fabs(x);
    return y + 0.225f * (y * std::fabs(y) - y);
}

float LerpAngleUnclamped(float start, float end, float ratio) {
    float delta = end - start;
    // From 350 to 10 the difference of -340 becomes 20, so ratio 0.5 gives 360: the result is not
    // wrapped.
    float d = delta - std::floor(delta / MaxAngle) * MaxAngle;
    d = d < 0 ? 0 : (d > MaxAngle ? MaxAngle : d);
    if (d > 180) d -= MaxAngle;
    return start + d * ratio;
}

qv::Vec3 GetVelocityToTarget(qv::Vec3 origin, qv::Vec3 target, float height, float gravity) {
    // Rise time plus fall time. The height must be neither negative nor below the target's rise,
    // or a root becomes NaN.
    float t = std::sqrt(-2 * height / gravity) + std::sqrt(2 * (target.y - origin.y - height) / gravity);
    return {(target.x - origin.x) / t, std::sqrt(-2 * gravity * height), (target.z - origin.z) / t};
}

qv::Vec3 GetIntersection(qv::Vec3 oA, qv::Vec3 dA, qv::Vec3 oB, qv::Vec3 dB) {
    // The distance along line B in units of dB, so the result takes its z from line B.
    float s = (dA.x * (oA.y - oB.y) + dA.y * (oB.x - oA.x)) / (dA.x * dB.y - dA.y * dB.x);
    if (!std::isfinite(s)) return qv::Vec3(0);
    return oB + dB * s;
}

float FastSquareRoot(float value, float precision) {
    if (precision >= 1) return value;
    if (value == 0) return 0;
    if (!(value > 0) || !std::isfinite(value)) return std::nanf("");
    float r = value;
    float next = r;
    for (int step = 0; step < 64; ++step) {
        next = (r + value / r) / 2;
        if (std::fabs(next - r) <= precision) break;
        r = next;
    }
    return next;
}

float GetAngleFromNormal(qv::Vec2 n) {
    if (n.x == 0 && n.y == 0) return 0;
    float a = std::atan(n.y / n.x) * (180.0f / PI);
    // atan covers only the right half-plane: (-1, 1) gives -45, shifted to 135.
    if (n.x < 0) a += n.y > 0 ? 180.0f : -180.0f;
    return a;
}

float GetAngle(qv::Vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    qv::Vec2 n = length > 0.00001f ? v / length : qv::Vec2(0);
    return GetAngleFromNormal(n);
}

float GetAngle(float x, float y) { return GetAngle(qv::Vec2(x, y)); }

qv::Vec3 GetNormalByAngleY(float angle) {
    float a = angle * qv::kDegToRad;
    return {std::cos(a), 0, std::sin(a)};
}

float RoundTo(float value, float precision) {
    // The precision is a multiplier: 0.25 rounds to multiples of 4, so 10 becomes 8.
    return static_cast<float>(std::nearbyint(static_cast<double>(value * precision))) / precision;
}

qv::Vec3 RoundTo(qv::Vec3 v, float precision) {
    return {RoundTo(v.x, precision), RoundTo(v.y, precision), RoundTo(v.z, precision)};
}

float RandomNegative(float value) { return RandomBoolean() ? value : -value; }
bool RandomBoolean() { return qv::SharedRandom().Range(0.0f, 1.0f) >= 0.5f; }

}  // namespace Zelmo::ZelmoMath
