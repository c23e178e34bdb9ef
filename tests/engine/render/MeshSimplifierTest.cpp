#include "engine/render/MeshSimplifier.h"

#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace qv;

TEST(MeshSimplifier, CoarserSphereStaysOnItsSurfaceAndFacesOutwards) {
    const MeshData sphere = MeshShapes::Sphere(0.5f, Vec4(0.2f, 0.4f, 0.6f, 1), 64, 40);
    size_t previous = sphere.TriangleCount();
    for (float cell : {0.02f, 0.05f, 0.1f}) {
        SCOPED_TRACE(cell);
        const MeshData m = MeshSimplifier::Cluster(sphere, cell);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.colors.size(), m.positions.size());
        EXPECT_LT(m.TriangleCount(), previous);
        EXPECT_GT(m.TriangleCount(), 20u);
        previous = m.TriangleCount();
        EXPECT_EQ(m.boundsMin, sphere.boundsMin);
        EXPECT_EQ(m.boundsMax, sphere.boundsMax);
        // Coarse copies wait to be taken, seven to a mesh: none keeps the full mesh's room for indices.
        EXPECT_EQ(m.indices.capacity(), m.indices.size());
        EXPECT_EQ(m.positions.capacity(), m.positions.size());
        for (size_t v = 0; v < m.positions.size(); ++v) {
            EXPECT_NEAR(glm::length(m.positions[v]), 0.5f, cell);
            EXPECT_NEAR(glm::length(m.normals[v]), 1, 1e-4f);
            EXPECT_GT(glm::dot(m.normals[v], glm::normalize(m.positions[v])), 0.8f);
            EXPECT_NEAR(m.colors[v].g, 0.4f, 1e-5f);
        }
        int wrong = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            ASSERT_LT(m.indices[t], m.positions.size());
            ASSERT_LT(m.indices[t + 1], m.positions.size());
            ASSERT_LT(m.indices[t + 2], m.positions.size());
            Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
            if (glm::dot(glm::cross(b - a, c - a), a + b + c) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(MeshSimplifier, CellFinerThanTheMeshKeepsEveryTriangle) {
    const MeshData box = MeshShapes::Box({1, 2, 3}, Vec4(1));
    const MeshData m = MeshSimplifier::Cluster(box, 0.01f);
    EXPECT_EQ(m.TriangleCount(), box.TriangleCount());
    // A box's corners are shared by faces of different normals: merged, they keep a unit mean normal.
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

TEST(MeshSimplifier, KeepsSkinningAndBothSidesOfAThinCard) {
    // A card drawn from both sides: its two faces share positions and have opposite normals.
    MeshData card;
    card.name = "card";
    card.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    card.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    card.joints = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}};
    card.weights.assign(6, Vec4(1, 0, 0, 0));
    card.indices = {0, 2, 1, 3, 4, 5};
    card.ComputeBounds();
    const MeshData m = MeshSimplifier::Cluster(card, 0.1f);
    ASSERT_EQ(m.positions.size(), 3u);
    EXPECT_EQ(m.TriangleCount(), 2u);
    EXPECT_EQ(m.joints, (std::vector<glm::u16vec4>{{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}}));
    EXPECT_EQ(m.weights.size(), 3u);
    for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

TEST(MeshSimplifier, RejectsBadCellsAndIndices) {
    const MeshData box = MeshShapes::Box({1, 1, 1}, Vec4(1));
    for (float cell : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(MeshSimplifier::Cluster(box, cell), std::invalid_argument) << cell;
    MeshData broken = box;
    broken.name = "broken";
    broken.indices.back() = 999;
    try {
        MeshSimplifier::Cluster(broken, 0.1f);
        FAIL() << "an index past the vertices was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("999"), std::string::npos) << e.what();
    }
}
