#include "engine/render/MeshSimplifier.h"

#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

using namespace qv;

namespace {

/// A dense sphere whose upper half is red and lower half blue, each vertex with a joint of its own: what a copy
/// keeps of each vertex shows whether it averaged them.
MeshData PaintedSphere() {
    MeshData sphere = MeshShapes::Sphere(0.5f, Vec4(1), 64, 40);
    sphere.name = "painted";
    for (size_t v = 0; v < sphere.positions.size(); ++v) {
        sphere.colors[v] = sphere.positions[v].y >= 0 ? Vec4(1, 0, 0, 1) : Vec4(0, 0, 1, 1);
        sphere.joints.push_back(glm::u16vec4(static_cast<uint16_t>(v % 60), 0, 0, 0));
        sphere.weights.push_back(Vec4(1, 0, 0, 0));
    }
    return sphere;
}

}  // namespace

TEST(MeshSimplifier, CopiesKeepTheSourceVerticesAsTheyWereAndFaceOutwards) {
    const MeshData sphere = PaintedSphere();
    // Every vertex of the source by position (the poles and the seam hold several).
    std::multimap<std::tuple<float, float, float>, size_t> byPosition;
    for (size_t v = 0; v < sphere.positions.size(); ++v)
        byPosition.emplace(std::make_tuple(sphere.positions[v].x, sphere.positions[v].y, sphere.positions[v].z), v);

    size_t previous = sphere.TriangleCount();
    float previousError = 0;
    for (size_t target : {2000u, 800u, 200u}) {
        SCOPED_TRACE(target);
        const MeshSimplifier::Simplified copy = MeshSimplifier::Collapse(sphere, target);
        const MeshData& m = copy.mesh;
        EXPECT_LE(m.TriangleCount(), target);
        EXPECT_LT(m.TriangleCount(), previous);
        EXPECT_GT(m.TriangleCount(), target / 2) << "collapsed far past what was asked";
        EXPECT_GT(copy.error, previousError) << "fewer triangles stray further";
        previous = m.TriangleCount();
        previousError = copy.error;
        EXPECT_EQ(m.boundsMin, sphere.boundsMin);
        EXPECT_EQ(m.boundsMax, sphere.boundsMax);
        // Copies wait to be taken, seven to a mesh: none keeps room to spare.
        EXPECT_EQ(m.indices.capacity(), m.indices.size());
        EXPECT_EQ(m.positions.capacity(), m.positions.size());
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.colors.size(), m.positions.size());
        ASSERT_EQ(m.joints.size(), m.positions.size());
        ASSERT_EQ(m.weights.size(), m.positions.size());
        for (size_t v = 0; v < m.positions.size(); ++v) {
            auto [first, last] = byPosition.equal_range(std::make_tuple(m.positions[v].x, m.positions[v].y, m.positions[v].z));
            ASSERT_NE(first, last) << "vertex " << v << " was moved";
            const bool kept = std::any_of(first, last, [&](const auto& source) {
                const size_t s = source.second;
                return m.normals[v] == sphere.normals[s] && m.colors[v] == sphere.colors[s] &&
                       m.joints[v] == sphere.joints[s] && m.weights[v] == sphere.weights[s];
            });
            EXPECT_TRUE(kept) << "vertex " << v << " is a blend of the source's, not one of them";
        }
        // The surface faces away from the centre (a sliver near a pole may turn over), and the middle of each
        // triangle lies within a few errors of it: the error measures how far the surface strays on the whole.
        float area = 0, turned = 0, worst = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            ASSERT_LT(std::max({m.indices[t], m.indices[t + 1], m.indices[t + 2]}), m.positions.size());
            Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
            const Vec3 n = glm::cross(b - a, c - a);
            area += glm::length(n);
            if (glm::dot(n, a + b + c) <= 0) turned += glm::length(n);
            worst = std::max(worst, 0.5f - glm::length((a + b + c) / 3.0f));
        }
        EXPECT_LT(turned, 0.01f * area);
        EXPECT_LE(worst, copy.error * 3.0f);
    }
}

TEST(MeshSimplifier, AskedForMoreThanItHasKeepsEveryTriangle) {
    const MeshData box = MeshShapes::Box({1, 2, 3}, Vec4(1));
    const MeshSimplifier::Simplified copy = MeshSimplifier::Collapse(box, 1000);
    EXPECT_EQ(copy.mesh.TriangleCount(), box.TriangleCount());
    EXPECT_EQ(copy.error, 0.0f);
}

TEST(MeshSimplifier, RejectsIndicesPastTheVerticesAndCutShortTriangles) {
    MeshData broken = MeshShapes::Box({1, 1, 1}, Vec4(1));
    broken.name = "broken";
    broken.indices.back() = 999;
    try {
        MeshSimplifier::Collapse(broken, 4);
        FAIL() << "an index past the vertices was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("999"), std::string::npos) << e.what();
    }
    MeshData cut = MeshShapes::Box({1, 1, 1}, Vec4(1));
    cut.indices.pop_back();
    EXPECT_THROW(MeshSimplifier::Collapse(cut, 4), std::invalid_argument);
}
