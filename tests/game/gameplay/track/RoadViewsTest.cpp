// The road's meshes: one quad spans a straight, bends keep every cross-section, and the deck still covers
// the whole track.
#include "game/gameplay/track/RoadViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Game::test::track {
namespace {

// Straight ahead, a bend to the right, then straight along +x.
qv::Spline Track() {
    return qv::Spline({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}, {10, 0, 70}, {20, 0, 70}, {40, 0, 70}, {60, 0, 70}, {80, 0, 70}});
}

float Area(const qv::MeshData& mesh, bool facingUp) {
    float area = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const qv::Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]], c = mesh.positions[mesh.indices[t + 2]];
        const qv::Vec3 n = glm::cross(b - a, c - a);
        if ((n.y > 0.99f * glm::length(n)) == facingUp) area += glm::length(n) * 0.5f;
    }
    return area;
}

/// Metres from the track's centre line, across it.
float Across(const qv::Spline& spline, qv::Vec3 p) {
    const qv::Vec3 on = spline.PositionAt(spline.Project(p));
    return glm::length(qv::Vec2(p.x - on.x, p.z - on.z));
}

TEST(RoadViewsTest, StraightsTakeOneQuadAndBendsKeepTheirShape) {
    const qv::Spline spline = Track();
    const float deckLength = spline.Length() - RoadView::ArenaOverlap;
    const qv::MeshData deck = RoadView::DeckMesh(spline);

    // The first 40 m run straight: the top takes one quad over them, where half-metre steps took 80.
    size_t straightTop = 0;
    for (size_t t = 0; t + 2 < deck.indices.size(); t += 3) {
        const qv::Vec3 a = deck.positions[deck.indices[t]], b = deck.positions[deck.indices[t + 1]], c = deck.positions[deck.indices[t + 2]];
        straightTop += std::max({a.z, b.z, c.z}) < 39.6f && std::min({a.y, b.y, c.y}) > -1e-4f;
    }
    EXPECT_EQ(straightTop, 2u);
    EXPECT_NEAR(Area(deck, true), 2 * RoadView::HalfWidth * deckLength, deckLength * 0.02f) << "the top covers the track";

    // A quad that cut across the bend would leave the road on its inner side: every edge of the top stays on it.
    for (size_t t = 0; t + 2 < deck.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const qv::Vec3 a = deck.positions[deck.indices[t + e]], b = deck.positions[deck.indices[t + (e + 1) % 3]];
            if (a.y < -1e-4f || b.y < -1e-4f) continue;  // a side band
            ASSERT_LT(Across(spline, (a + b) * 0.5f), RoadView::HalfWidth + 0.01f) << "an edge from (" << a.x << ", " << a.z
                                                                                  << ") to (" << b.x << ", " << b.z << ")";
        }
}

TEST(RoadViewsTest, KerbsStillChangeColourEveryTwoMetres) {
    const qv::MeshData rails = RoadView::RailsMesh(Track());
    ASSERT_GT(rails.TriangleCount(), 0u);
    // The rails hold only the coloured runs: no quad of theirs is longer than a run, straight or not.
    for (size_t t = 0; t + 2 < rails.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const qv::Vec3 a = rails.positions[rails.indices[t + e]], b = rails.positions[rails.indices[t + (e + 1) % 3]];
            ASSERT_LT(glm::length(qv::Vec2(a.x - b.x, a.z - b.z)), 2.6f);
        }
}

}  // namespace
}  // namespace Game::test::track
