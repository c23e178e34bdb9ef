#pragma once
// A track described as straight runs and quarter turns on a flat grid, turned into spline points.
//
//     std::vector<SegmentData> track = {{Direction::None, 40}, {Direction::Right, 12}, {Direction::None, 60}};
//     std::vector<TrackPoint> points = BuildTrackPoints(track);   // origin, (0,0,40), turn middle, (12,0,52), (72,0,52)
//     std::vector<qv::Vec3> line = SampleTrackPoints(points, 16);  // a dense polyline through the Bezier curve
//
// A track starts at the origin heading +z. `None` runs straight on for `Distance` metres; any other direction
// turns a quarter circle of radius `Distance` into that heading (Front +z, Back -z, Left -x, Right +x). A turn
// into the heading already held, or back on itself, is built as a front-left turn.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

#include <span>
#include <vector>

namespace Game::Tracks {

QV_ENUM(Direction, None, Front, Back, Left, Right);
/// The heading before and after a quarter turn.
QV_ENUM(TurnDirection, FrontLeft, FrontRight, BackLeft, BackRight, LeftFront, LeftBack, RightFront, RightBack);

struct SegmentData {
    Tracks::Direction Direction = Direction::None;
    /// Metres: the length of a straight run, or the radius of a turn. Above 0.
    float Distance = 0;
    QV_FIELDS(SegmentData, Direction, Distance);
};

/// A point of a Bezier track with its two handles; a point made from a position alone has both on it.
struct TrackPoint {
    qv::Vec3 Position{0};
    qv::Vec3 Tangent{0};
    qv::Vec3 Tangent2{0};
    TrackPoint() = default;
    explicit TrackPoint(qv::Vec3 p) : Position(p), Tangent(p), Tangent2(p) {}
    TrackPoint(qv::Vec3 p, qv::Vec3 in, qv::Vec3 out) : Position(p), Tangent(in), Tangent2(out) {}
};

/// Metres of the handles at the end of a straight run.
inline constexpr float TangentOffset = 0.01f;

TurnDirection GetTurnDirection(Direction heading, Direction turn);
std::vector<TrackPoint> BuildTrackPoints(std::span<const SegmentData> segments);
/// `perSegment` points along each cubic Bezier between neighbours (from the outgoing handle of one to the
/// incoming handle of the next), the first point included once.
std::vector<qv::Vec3> SampleTrackPoints(std::span<const TrackPoint> points, int perSegment);

}  // namespace Game::Tracks
