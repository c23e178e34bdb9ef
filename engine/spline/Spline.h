#pragma once
// A smooth path through control points, resampled evenly by arc length so that percent is distance over
// length: 0.5 is exactly half-way along, wherever the control points bunch up.
//
// Worked example: a track that runs 40 m forward, then bends right.
//
//     qv::Spline track({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {10, 0, 50}, {20, 0, 50}});
//     float length = track.Length();                 // metres along the curve: about 64.7, as the bend swings wide
//
//     // Where is the hero after running 12 m, and which way does the track face there?
//     qv::Vec3 p = track.PositionAtDistance(12);     // (0, 0, 12)
//     qv::Vec3 f = track.ForwardAtDistance(12);      // (0, 0, 1): unit length
//
//     // Each tick, move on by speed * dt. Travel clamps at the ends (wraps on a closed spline).
//     float percent = track.Travel(0.2f, 8.0f * dt);
//
//     // Place a gate from its authored position: the nearest point of the curve, as a percent.
//     float gateAt = track.Project({1, 0, 30});      // about 30 / length
//     qv::Quat facing = track.RotationAt(gateAt);    // looks along the track, up kept near +y
//
// The curve is a centripetal Catmull-Rom through every control point, sampled every `sampleSpacing` metres;
// between samples it is straight. Forward at a sample comes from its neighbours, so it turns smoothly. All
// queries clamp percent to [0, 1] (wrap on a closed spline) and distance to [0, Length()].
//
// Lifetime: a value type; copy it freely. Building costs a few microseconds per metre, queries are
// constant time except Project, which is linear in the sample count.
#include "engine/math/Math.h"

#include <vector>

namespace qv {

class Spline {
public:
    struct Options {
        /// The last point joins the first.
        bool closed = false;
        /// Metres between resampled points. Small values cost memory and Project time; large values cut
        /// corners off tight bends (a bend of radius r loses about spacing^2 / 8r).
        float sampleSpacing = 0.25f;
    };

    Spline() = default;
    /// Fewer than two distinct points give a spline of length 0 that answers every query with the first point
    /// (or the origin when empty).
    explicit Spline(std::vector<Vec3> controlPoints);
    Spline(std::vector<Vec3> controlPoints, Options options);

    float Length() const { return _length; }
    bool Closed() const { return _options.closed; }
    const std::vector<Vec3>& ControlPoints() const { return _control; }
    /// The evenly spaced points, the first at distance 0 and the last at Length().
    const std::vector<Vec3>& Samples() const { return _samples; }

    Vec3 PositionAt(float percent) const { return PositionAtDistance(percent * _length); }
    Vec3 ForwardAt(float percent) const { return ForwardAtDistance(percent * _length); }
    /// Looks along the forward, with up as near `up` as it can be.
    Quat RotationAt(float percent, Vec3 up = kUp) const;
    Vec3 PositionAtDistance(float metres) const;
    /// Unit length; +z for a spline of length 0.
    Vec3 ForwardAtDistance(float metres) const;

    /// Percent of the point of the curve nearest `point`.
    float Project(Vec3 point) const;
    /// The percent reached from `percent` after `metres` along the curve (negative goes back).
    float Travel(float percent, float metres) const;
    float DistanceToPercent(float metres) const { return _length > 0 ? metres / _length : 0; }
    float PercentToDistance(float percent) const { return percent * _length; }

private:
    float ClampDistance(float metres) const;
    float ClampPercent(float percent) const;

    std::vector<Vec3> _control;
    Options _options;
    std::vector<Vec3> _samples;
    std::vector<Vec3> _forwards;
    float _spacing = 0;  // actual metres between samples (Length / segments)
    float _length = 0;
};

}  // namespace qv
