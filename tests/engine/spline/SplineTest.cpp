/*
 * Checks a curve through given points that is addressed by distance travelled, either in units or
 * as a share of the total length from 0 to 1. Positions, directions, projection and travel are
 * compared with values that can be worked out by hand on straight lines and a circle. Open curves
 * clamp at their ends, closed ones wrap around. Curves without length must still give usable
 * answers.
 */
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qv;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(Spline, PercentIsDistanceOverLengthWhereverThePointsBunch) {
    // The gaps between the points are 1, 0.5 and 8.5, yet half the way must be z = 5. A share
    // counted by points would land between the second and third, near z = 1.25.
    Spline line({{0, 0, 0}, {0, 0, 1}, {0, 0, 1.5f}, {0, 0, 10}});
    EXPECT_NEAR(line.Length(), 10.0f, 1e-3f);
    ExpectNear(line.PositionAt(0.5f), {0, 0, 5});
    ExpectNear(line.PositionAt(0.05f), {0, 0, 0.5f});
    ExpectNear(line.PositionAtDistance(7.5f), {0, 0, 7.5f});
    ExpectNear(line.ForwardAt(0.3f), {0, 0, 1});
    const auto& s = line.Samples();
    // Neighbouring samples lie one equal part of the length apart, however unevenly the control
    // points are spaced.
    for (size_t i = 1; i < s.size(); ++i) EXPECT_NEAR(glm::length(s[i] - s[i - 1]), line.Length() / float(s.size() - 1), 1e-3f);
    // Out of range clamps.
    ExpectNear(line.PositionAt(-1), {0, 0, 0});
    ExpectNear(line.PositionAtDistance(99), {0, 0, 10});
}

TEST(Spline, TheWorkedExampleHolds) {
    Spline track({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {10, 0, 50}, {20, 0, 50}});
    EXPECT_NEAR(track.Length(), 64.7f, 0.1f);
    ExpectNear(track.PositionAtDistance(12), {0, 0, 12}, 0.01f);
    ExpectNear(track.ForwardAtDistance(12), {0, 0, 1}, 0.01f);
    // The point lies 1 m beside the straight part; its nearest place on the curve is 30 m along,
    // so the share is 30 / 64.7, about 0.46.
    EXPECT_NEAR(track.Project({1, 0, 30}), 30 / track.Length(), 0.005f);
    ExpectNear(track.ForwardAt(1), {1, 0, 0}, 0.02f);
    Vec3 facing = track.RotationAt(1) * kForward;
    ExpectNear(facing, {1, 0, 0}, 0.02f);
    // Travel moves by distance and clamps at the ends.
    EXPECT_NEAR(track.Travel(0.2f, 6.0f), 0.2f + 6.0f / track.Length(), 1e-4f);
    EXPECT_FLOAT_EQ(track.Travel(0.9f, 100), 1.0f);
    EXPECT_FLOAT_EQ(track.Travel(0.1f, -100), 0.0f);
}

TEST(Spline, ClosedCurveWrapsAndStaysSmooth) {
    std::vector<Vec3> ring;
    // Eight points 45 degrees apart on a circle of radius 10. The first is not repeated at the
    // end, since closed joins the last point to it.
    for (int i = 0; i < 8; ++i) ring.push_back({10 * std::sin(i * kPi / 4), 0, 10 * std::cos(i * kPi / 4)});
    Spline loop(ring, {.closed = true, .sampleSpacing = 0.1f});
    EXPECT_NEAR(loop.Length(), 2 * kPi * 10, 0.3f);
    // 0.9 + 0.2 passes the seam and comes out at 0.1, where an open curve would stop at 1.
    EXPECT_NEAR(loop.Travel(0.9f, 0.2f * loop.Length()), 0.1f, 1e-4f);
    ExpectNear(loop.PositionAt(1.25f), loop.PositionAt(0.25f));
    // Forward is the tangent everywhere, also across the seam.
    for (float p : {0.0f, 0.13f, 0.5f, 0.999f}) {
        Vec3 at = loop.PositionAt(p);
        // On a circle around the origin the tangent is at right angles to the radius, so their dot
        // product is 0.
        EXPECT_NEAR(glm::dot(loop.ForwardAt(p), glm::normalize(Vec3{at.x, 0, at.z})), 0.0f, 0.02f) << p;
    }
}

TEST(Spline, DegenerateInputsAnswerSafely) {
    Spline empty;
    EXPECT_EQ(empty.Length(), 0);
    ExpectNear(empty.PositionAt(0.5f), {0, 0, 0});
    // Two equal points give a length of 0, so a share of the length or a direction cannot be had
    // by dividing. Position falls back to the point, direction to kForward, and Project and Travel
    // to 0.
    Spline point({{1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(point.Length(), 0);
    ExpectNear(point.PositionAt(0.7f), {1, 2, 3});
    ExpectNear(point.ForwardAt(0.7f), kForward);
    EXPECT_EQ(point.Project({5, 5, 5}), 0);
    EXPECT_EQ(point.Travel(0.5f, 3), 0);
}
