/*
 * Evaluates the curves directly from weighted control points, with u = 1 - t; the point weights
 * add up to 1, so the curve starts at p0 and ends at the last point.
 */
#include "framework/extensions/BezierMath.h"

namespace Zelmo::BezierMath {

qv::Vec3 GetQuadraticBezierPoint(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, float t) {
    t = qv::Clamp01(t);
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

qv::Vec3 GetCubicBezierPoint(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, qv::Vec3 p3, float t) {
    t = qv::Clamp01(t);
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

qv::Vec3 GetFirstDerivative(qv::Vec3 p0, qv::Vec3 p1, qv::Vec3 p2, qv::Vec3 p3, float t) {
    t = qv::Clamp01(t);
    float u = 1 - t;
    // At t = 0 this is 3 * (p1 - p0), a zero vector when those points coincide.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace Zelmo::BezierMath
