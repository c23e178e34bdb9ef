#pragma once
// Fast approximations and small geometry for views and tweens.
//
//     float bob = Zelmo::ZelmoMath::FastSin(time * 3);            // within 0.001 of sin
//     float yaw = Zelmo::ZelmoMath::LerpAngleUnclamped(350, 10, t); // the short way through 0
#include "engine/math/Math.h"

namespace Zelmo::ZelmoMath {

inline constexpr float PI = 3.1415927f;
inline constexpr float DOUBLE_PI = 6.2831855f;
inline constexpr float MaxAngle = 360;

/// A parabolic sine of x radians, within 0.001 of the true value. Wraps to [-PI, PI] with one remainder;
/// a non-finite x gives 0.
float FastSin(float x);
/// start + (shortest signed difference to end, degrees) * ratio; ratio is not clamped.
float LerpAngleUnclamped(float start, float end, float ratio);
/// The launch velocity that peaks `height` above the origin and lands on the target; gravity is negative.
qv::Vec3 GetVelocityToTarget(qv::Vec3 origin, qv::Vec3 target, float height, float gravity);
/// Where two lines cross in the x-y plane; parallel lines give the zero vector.
qv::Vec3 GetIntersection(qv::Vec3 originA, qv::Vec3 directionA, qv::Vec3 originB, qv::Vec3 directionB);
/// Newton's steps until they move by at most `precision`; a precision of 1 or more returns the value.
/// 0 gives 0, a negative or non-finite value gives NaN, and the steps stop after 64 in any case.
float FastSquareRoot(float value, float precision);
/// Degrees in -180..180 of a direction; a vector shorter than 1e-5 gives 0.
float GetAngle(float x, float y);
float GetAngle(qv::Vec2 vector);
float GetAngleFromNormal(qv::Vec2 normal);
/// (cos a, 0, sin a) for a in degrees.
qv::Vec3 GetNormalByAngleY(float angle);
/// value * precision rounded (halves to even), divided by precision: precision 100 keeps two decimals.
float RoundTo(float value, float precision);
qv::Vec3 RoundTo(qv::Vec3 value, float precision);
/// value or -value, each half the time, from the shared generator.
float RandomNegative(float value);
bool RandomBoolean();

}  // namespace Zelmo::ZelmoMath
