#pragma once
// Points and tangents of quadratic and cubic Bezier curves; t is clamped to 0..1.
#include "engine/math/Math.h"

namespace Zelmo::BezierMath {

qv::Vec3 GetQuadraticBezierPoint(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, float t);
qv::Vec3 GetCubicBezierPoint(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, qv::Vec3 p3, float t);
/// The cubic curve's derivative by t (its tangent, not normalised).
qv::Vec3 GetFirstDerivative(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, qv::Vec3 p3, float t);

}  // namespace Zelmo::BezierMath
