/*
 * Converts a list of runs and turns into Bezier points, then into a polyline. BuildTrackPoints
 * walks the segments with a current position and heading, adding one point for a run and two for a
 * turn; GetTurnDirection picks the formulas for each turn. SampleTrackPoints evaluates the cubics
 * between neighbouring points. Everything stays at y = 0, because the walk starts at the origin
 * and no step raises it.
 */
#include "game/gameplay/track/TrackSegments.h"

#include <cmath>

namespace Game::Tracks {

namespace {
qv::Vec3 Unit(Direction d) {
    switch (d) {
    case Direction::Back: return {0, 0, -1};
    case Direction::Left: return {-1, 0, 0};
    case Direction::Right: return {1, 0, 0};
    default: return {0, 0, 1};
    }
}
bool IsLeftTurn(TurnDirection t) {
    return t == TurnDirection::FrontLeft || t == TurnDirection::LeftFront || t == TurnDirection::BackLeft ||
           t == TurnDirection::LeftBack;
}
bool EndsOrStartsFront(TurnDirection t) {
    return t == TurnDirection::FrontLeft || t == TurnDirection::LeftFront || t == TurnDirection::FrontRight ||
           t == TurnDirection::RightFront;
}
}  // namespace

// Pairs that are no quarter turn fall through to FrontLeft, so the caller's switches always have a
// matching case.
TurnDirection GetTurnDirection(Direction heading, Direction turn) {
    switch (heading) {
    case Direction::Front: return turn == Direction::Right ? TurnDirection::FrontRight : TurnDirection::FrontLeft;
    case Direction::Back:
        if (turn == Direction::Left) return TurnDirection::BackLeft;
        if (turn == Direction::Right) return TurnDirection::BackRight;
        break;
    case Direction::Left:
        if (turn == Direction::Front) return TurnDirection::LeftFront;
        if (turn == Direction::Back) return TurnDirection::LeftBack;
        break;
    case Direction::Right:
        if (turn == Direction::Front) return TurnDirection::RightFront;
        if (turn == Direction::Back) return TurnDirection::RightBack;
        break;
    default: break;
    }
    return TurnDirection::FrontLeft;
}

std::vector<TrackPoint> BuildTrackPoints(std::span<const SegmentData> segments) {
    std::vector<TrackPoint> points{TrackPoint(qv::Vec3(0))};
    qv::Vec3 p(0);
    Direction heading = Direction::Front;
    for (const SegmentData& segment : segments) {
        if (segment.Direction == Direction::None) {
            const qv::Vec3 u = Unit(heading);
            const qv::Vec3 e = p + segment.Distance * u;
            // The handles lie 1 cm before and after the end along the heading, so a turn that
            // follows leaves in the direction of the run.
            points.emplace_back(e, e - TangentOffset * u, e + TangentOffset * u);
            p = e;
            continue;
        }
        const float r = segment.Distance;
        const TurnDirection kind = GetTurnDirection(heading, segment.Direction);
        const qv::Vec3 a = p;
        // A right turn of radius 12 from (0,0,40) heading front ends at (12,0,52): both axes move
        // by the radius, and the kind only picks the signs.
        const qv::Vec3 b{IsLeftTurn(kind) ? p.x - r : p.x + r, p.y, EndsOrStartsFront(kind) ? p.z + r : p.z - r};
        // The arc's middle lies 45 degrees round the circle. For that turn the centre is (12,0,40)
        // and the offset about 8.49, so the middle is about (3.51,0,48.49).
        const float o = std::cos(45.0f * qv::kDegToRad) * r;
        qv::Vec3 m{0, 0, 0};
        switch (kind) {
        case TurnDirection::FrontLeft: m = {b.x + o, 0, a.z + o}; break;
        case TurnDirection::FrontRight: m = {b.x - o, 0, a.z + o}; break;
        case TurnDirection::BackLeft: m = {b.x + o, 0, a.z - o}; break;
        case TurnDirection::BackRight: m = {b.x - o, 0, a.z - o}; break;
        case TurnDirection::LeftFront: m = {a.x - o, 0, b.z - o}; break;
        case TurnDirection::LeftBack: m = {a.x - o, 0, b.z + o}; break;
        case TurnDirection::RightFront: m = {a.x + o, 0, b.z - o}; break;
        case TurnDirection::RightBack: m = {a.x + o, 0, b.z + o}; break;
        }
        // The middle's handles run diagonally, along the arc's tangent there. Radius 12 gives
        // about 3.77 on each axis, hence an incoming handle near (-0.26,0,44.72) and an outgoing
        // one near (7.28,0,52.26).
        const float t = r / 10 * qv::kPi;
        qv::Vec3 in, out;
        switch (kind) {
        case TurnDirection::FrontLeft:
        case TurnDirection::LeftFront: in = {m.x + t, 0, m.z - t}, out = {m.x - t, 0, m.z + t}; break;
        case TurnDirection::FrontRight:
        case TurnDirection::RightFront: in = {m.x - t, 0, m.z - t}, out = {m.x + t, 0, m.z + t}; break;
        case TurnDirection::BackLeft:
        case TurnDirection::LeftBack: in = {m.x + t, 0, m.z + t}, out = {m.x - t, 0, m.z - t}; break;
        case TurnDirection::BackRight:
        case TurnDirection::RightBack: in = {m.x - t, 0, m.z + t}, out = {m.x + t, 0, m.z - t}; break;
        }
        points.emplace_back(m, in, out);
        points.emplace_back(b);
        p = b;
        heading = segment.Direction;
    }
    return points;
}

std::vector<qv::Vec3> SampleTrackPoints(std::span<const TrackPoint> points, int perSegment) {
    std::vector<qv::Vec3> out;
    if (points.empty()) return out;
    out.push_back(points[0].Position);
    // A rate below 1 would skip the inner loop and leave just the first point; 1 joins the track
    // points with straight chords.
    const int n = perSegment < 1 ? 1 : perSegment;
    for (size_t i = 1; i < points.size(); ++i) {
        const qv::Vec3 p0 = points[i - 1].Position, p1 = points[i - 1].Tangent2, p2 = points[i].Tangent, p3 = points[i].Position;
        // Starts at 1 because the previous segment already added its end. Five points at a rate of
        // 16 give 1 + 4 * 16 = 65 positions.
        for (int k = 1; k <= n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n), u = 1 - t;
            out.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
        }
    }
    return out;
}

}  // namespace Game::Tracks
