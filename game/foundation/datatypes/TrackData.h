#pragma once
// Positions on the track. Distances and offsets are world units along and across the track's centre line.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct SplinePosition {
    float Distance = 0;
    /// Sideways from the centre line, +x to the right.
    float Offset = 0;

    SplinePosition() = default;
    SplinePosition(float distance, float offset) : Distance(distance), Offset(offset) {}
    QV_FIELDS(SplinePosition, Distance, Offset);

    /// Both fields equal within a millionth of the larger magnitude (or eight smallest floats near zero).
    bool Equals(const SplinePosition& other) const;
    /// `blend` clamped to 0..1.
    static SplinePosition Lerp(const SplinePosition& a, const SplinePosition& b, float blend);
    /// (Offset, 0, Distance).
    qv::Vec3 ToVector() const { return {Offset, 0, Distance}; }
};

struct SplineProjectionData {
    qv::Vec3 Position{0};
    /// Yaw in degrees, in [0, 360).
    float Rotation = 0;
    float Distance = 0;
    float Offset = 0;

    SplineProjectionData() = default;
    SplineProjectionData(qv::Vec3 position, qv::Quat rotation, float distance, float offset);
};

/// The pose of an arena.
struct ArenaTransformData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
};

}  // namespace Game
