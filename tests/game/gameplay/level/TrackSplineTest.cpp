/*
 * Checks track geometry from segment data up to the components that use it. The first tests turn
 * segments into control points with BuildTrackPoints, sample them with SampleTrackPoints and check
 * which turn GetTurnDirection picks. The fixture tests then attach SplineBuilder, FastSplineTracer
 * and SplineProjectionHelper to objects in a small world. The tracer is driven by world ticks,
 * while the builder and the helper act when called.
 */
#include "engine/scene/World.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/track/SplineComponents.h"
#include "game/gameplay/track/TrackSegments.h"

#include <gtest/gtest.h>

namespace Game::test::level {
namespace {

using Tracks::Direction;

void ExpectNear(qv::Vec3 actual, qv::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TrackSegmentsTest, StraightRunsAndQuarterTurnsMakeTheTracksPoints) {
    const std::vector<Tracks::SegmentData> track = {{Direction::None, 10}, {Direction::Left, 5}, {Direction::None, 10}};
    const auto points = Tracks::BuildTrackPoints(track);
    ASSERT_EQ(points.size(), 5u);
    ExpectNear(points[0].Position, {0, 0, 0});
    ExpectNear(points[1].Position, {0, 0, 10});
    // Both tangents lie on the straight's own line, one offset before the joint and one after it,
    // so the curve leaves the straight along +z before it bends.
    ExpectNear(points[1].Tangent, {0, 0, 10 - Tracks::TangentOffset});
    ExpectNear(points[1].Tangent2, {0, 0, 10 + Tracks::TangentOffset});
    // The left turn's centre is (-5, 0, 10) and its radius 5, so 45 degrees gives o of about 3.54
    // and a midpoint near (-1.46, 0, 13.54).
    const float o = std::cos(45 * qv::kDegToRad) * 5;
    ExpectNear(points[2].Position, {-5 + o, 0, 10 + o});  // on the arc, at 45 degrees
    ExpectNear(points[3].Position, {-5, 0, 15});
    ExpectNear(points[3].Tangent, points[3].Position);
    ExpectNear(points[4].Position, {-15, 0, 15});

    // The sampled curve passes through the points and bends smoothly between them.
    const auto line = Tracks::SampleTrackPoints(points, 16);
    // Five points make four spans of 16 samples, plus the starting point: 65 in all. Index 2 * 16
    // is therefore exactly the third point.
    EXPECT_EQ(line.size(), 1u + 4 * 16);
    ExpectNear(line.back(), {-15, 0, 15});
    ExpectNear(line[2 * 16], points[2].Position);
}

TEST(TrackSegmentsTest, TurnKindsFollowTheHeading) {
    struct Case {
        Direction heading, turn;
        Tracks::TurnDirection kind;
    };
    const Case cases[] = {
        {Direction::Front, Direction::Right, Tracks::TurnDirection::FrontRight},
        {Direction::Front, Direction::Front, Tracks::TurnDirection::FrontLeft},  // into the heading held
        {Direction::Back, Direction::Left, Tracks::TurnDirection::BackLeft},
        {Direction::Left, Direction::Back, Tracks::TurnDirection::LeftBack},
        {Direction::Right, Direction::Front, Tracks::TurnDirection::RightFront},
        {Direction::Right, Direction::Left, Tracks::TurnDirection::FrontLeft},  // back on itself
    };
    for (const Case& c : cases) EXPECT_EQ(Tracks::GetTurnDirection(c.heading, c.turn), c.kind);

    // A right turn then a front turn leaves the track heading +z again, shifted right by both radii.
    const auto points = Tracks::BuildTrackPoints(std::vector<Tracks::SegmentData>{
        {Direction::Right, 4}, {Direction::Front, 6}, {Direction::None, 2}});
    // The right turn of radius 4 ends at (4, 0, 4), the front turn of radius 6 at (10, 0, 10), and
    // the straight adds 2 along z.
    ExpectNear(points.back().Position, {10, 0, 12});
}

class SplineComponentsTest : public ::testing::Test {
protected:
    // Must stay declared before object, whose initializer calls into it: members are initialized
    // in declaration order.
    qv::World world{1};
    qv::GameObject& object = world.CreateObject("Marker");
};

TEST_F(SplineComponentsTest, TheBuilderHandsTheTrackOnAndPutsTheArenaAtItsEnd) {
    auto& level = world.CreateObject("Level").AddComponent<LevelView>();
    auto& arena = world.CreateObject("Arena");
    auto& builder = object.AddComponent<SplineBuilder>();
    builder.Segments = {{Direction::None, 20}, {Direction::Right, 10}, {Direction::None, 15}};
    builder.SetTarget(&level);
    builder.SetArena(&arena);
    builder.Rebuild();
    // The quarter turn of radius 10 is pi * 5, about 15.7 long, so the total is near 50.7. The
    // tolerance leaves room for the curve's approximation of the arc.
    EXPECT_NEAR(level.Spline().Length(), 20 + qv::kPi * 5 + 15, 0.3);
    // The turn ends at (10, 0, 30) heading +x, and the last 15 units lead to x = 25, hence also
    // the yaw of 90.
    ExpectNear(arena.Position(), {25, 0, 30}, 1e-3f);
    EXPECT_NEAR(arena.EulerAngles().y, 90, 0.5);
}

TEST_F(SplineComponentsTest, TheTracerFollowsItsDistanceAndIdlesWhileItHolds) {
    const qv::Spline spline({{0, 0, 0}, {0, 0, 40}});
    auto& tracer = object.AddComponent<FastSplineTracer>();
    tracer.SetSpline(&spline);
    tracer.Distance = 10;
    tracer.PositionOffset = {1.5f, 0.5f};
    tracer.RotationOffset = {0, 90, 0};
    world.Tick();
    ExpectNear(object.Position(), {1.5f, 0.5f, 10});
    EXPECT_NEAR(object.EulerAngles().y, 90, 1e-3);
    // The count of applied poses must stand still over two ticks with an unchanged Distance, then
    // a new Distance must move the object again.
    const int applied = tracer.Applied();
    world.Tick();
    world.Tick();
    EXPECT_EQ(tracer.Applied(), applied);
    tracer.Distance = 30;
    world.Tick();
    EXPECT_NEAR(object.Position().z, 30, 1e-3);

    // Travel takes a fraction of the length and a distance to add, and clamps the result to 0..1.
    // On 40 units, 0.25 plus 10 units is 0.5.
    EXPECT_EQ(tracer.Travel(1.5, 3), 1);
    EXPECT_EQ(tracer.Travel(-0.5, 0), 0);
    EXPECT_NEAR(tracer.Travel(0.25, 10), 0.5, 1e-5);
}

TEST_F(SplineComponentsTest, RoundingSnapsToTheGridWithHalvesToEven) {
    const qv::Spline spline({{0, 0, 0}, {0, 0, 10}});
    auto& helper = object.AddComponent<SplineProjectionHelper>();
    helper.SetSpline(&spline);
    EXPECT_NEAR(helper.RoundProjection(0.25, 1).Percent, 0.2, 1e-6);  // 2.5 m rounds to 2
    EXPECT_NEAR(helper.RoundProjection(0.35, 1).Percent, 0.4, 1e-6);  // 3.5 m rounds to 4
    // The point lies 3 units beside the line, and its projection keeps just the z along it.
    EXPECT_NEAR(helper.GetProjection(qv::Vec3{3, 0, 7}).Position.z, 7, 1e-3);

    SplineProjectionHelper& unset = world.CreateObject("Other").AddComponent<SplineProjectionHelper>();
    // Asking for a projection before SetSpline is an error that throws, not a default position.
    EXPECT_THROW(unset.GetProjection(0.5), std::logic_error);
}

}  // namespace
}  // namespace Game::test::level
