/*
 * Checks how RoadService converts between distances along a spline and positions, offsets and
 * rotations in the world. SetSpline has to come first. Evaluate keeps its result, which
 * GetPosition with just an offset then uses, so the last Evaluate decides what that returns.
 */
#include "game/foundation/services/RoadService.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

void ExpectNear(qv::Vec3 actual, qv::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(RoadServiceTest, PlacesAndProjectsAlongTheTrack) {
    RoadService road;
    // Without a spline there is no track to measure.
    EXPECT_THROW(road.Evaluate(1), std::logic_error);
    road.SetSpline(qv::Spline({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}}));
    EXPECT_NEAR(road.Length(), 40, 1e-3f);

    EXPECT_EQ(road.Evaluate(-5).Percent, 0);
    EXPECT_EQ(road.Evaluate(road.Length() + 5).Percent, 1);
    ExpectNear(road.GetPosition({3, 0}), {3, 0, 40});  // the offset keeps its size past the end

    road.Evaluate(10);
    EXPECT_EQ(road.GetPosition({0, 0}), road.Result().Position);
    ExpectNear(road.GetPosition(10, {1.5f, 2}), {1.5f, 2, 10});

    const qv::Vec3 left{-2, 0, 10};
    // GetOffset gives the size, 2, while the projection keeps the sign, negative on the left.
    EXPECT_NEAR(road.GetOffset(left), 2, 1e-3f);
    const SplineProjectionData projection = road.GetProjectionData(left);
    EXPECT_NEAR(projection.Offset, -2, 1e-3f);
    EXPECT_NEAR(projection.Distance, 10, 1e-2f);
    EXPECT_NEAR(road.GetDistance(qv::Vec3{5, 0, 30}), 30, 1e-2f);
    // A plain number is a share of the length, 0.25 of 40; a position is projected instead.
    EXPECT_NEAR(road.GetDistance(0.25), 10, 1e-3f);

    road.Evaluate(10);
    ExpectNear(road.GetRotation({0, 0, 0}) * qv::kForward, {0, 0, 1});
    // A turn of 90 degrees about y takes forward from +z to +x.
    ExpectNear(road.GetRotation({0, 90, 0}) * qv::kForward, {1, 0, 0});
}

TEST(RoadServiceTest, ObjectsTravelOnABendingTrack) {
    RoadService road;
    road.SetSpline(qv::Spline({{0, 0, 0}, {0, 0, 20}, {20, 0, 40}, {40, 0, 40}}));
    qv::World world{1};
    qv::GameObject& hero = world.CreateObject("hero");
    road.Travel(hero, road.Length(), {0, 0}, {0, 0, 0});
    ExpectNear(hero.Position(), {40, 0, 40});
    ExpectNear(hero.Rotation() * qv::kForward, glm::normalize(road.Result().Forward));
    road.TravelToPercent(hero, 0);
    ExpectNear(hero.Position(), {0, 0, 0});
    // Right of a track heading +x is -z.
    road.Travel(hero, road.Length(), {2, 0}, {0, 0, 0});
    EXPECT_LT(hero.Position().z, 40);
}

}  // namespace
}  // namespace Game::test
