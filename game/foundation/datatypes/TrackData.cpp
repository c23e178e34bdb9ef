/*
 * Compares and blends track positions field by field, and builds a projection that keeps only the
 * yaw of the rotation it is given.
 */
#include "game/foundation/datatypes/TrackData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

namespace {
bool Approximately(float a, float b) {
    // The floor lets two exact zeros match, since the test below is strict; at a magnitude of 1000
    // the tolerance is about 0.001.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}
}  // namespace

bool SplinePosition::Equals(const SplinePosition& other) const {
    return Approximately(Distance, other.Distance) && Approximately(Offset, other.Offset);
}

SplinePosition SplinePosition::Lerp(const SplinePosition& a, const SplinePosition& b, float blend) {
    const float t = qv::Clamp01(blend);
    return {qv::Lerp(a.Distance, b.Distance, t), qv::Lerp(a.Offset, b.Offset, t)};
}

SplineProjectionData::SplineProjectionData(qv::Vec3 position, qv::Quat rotation, float distance, float offset)
    : Position(position), Rotation(qv::QuatToEuler(rotation).y), Distance(distance), Offset(offset) {}

}  // namespace Game
