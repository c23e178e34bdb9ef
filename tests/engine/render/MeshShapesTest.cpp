/*
 * Checks the winding, bounds and normals of the generated shapes, both as made and after Append
 * has moved them by a mirroring matrix.
 */
#include "engine/render/MeshShapes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qv;

namespace {

/// Every triangle must be clockwise seen from outside: cross(b - a, c - a) along the outward direction.
void ExpectOutwardClockwise(const MeshData& m, Vec3 centre, const char* label) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << label;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << label;
    int wrong = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        // Triangles without area, as where vertices meet at a pole, have no direction to test.
        if (glm::length(n) < 1e-9f) continue;
        // Taking the way from the centre to the triangle's middle as outward holds for convex
        // shapes around that centre.
        if (glm::dot(n, (a + b + c) / 3.0f - centre) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << label;
}

}  // namespace

TEST(MeshShapes, ClosedShapesFaceOutwards) {
    const Vec4 white(1);
    struct Case {
        const char* label;
        MeshData mesh;
        // Capsule(0.5, 2) reaches 2 / 2 + 0.5 = 1.5 because its length leaves out the caps; Box
        // takes half sizes already.
        Vec3 halfSize;
    } cases[] = {
        {"sphere", MeshShapes::Sphere(1, white), Vec3(1)},
        {"capsule", MeshShapes::Capsule(0.5f, 2, white), Vec3(0.5f, 1.5f, 0.5f)},
        {"box", MeshShapes::Box({1, 2, 3}, white), Vec3(1, 2, 3)},
        {"cylinder", MeshShapes::Cylinder(0.5f, 1, white), Vec3(0.5f, 0.5f, 0.5f)},
    };
    for (auto& c : cases) {
        ExpectOutwardClockwise(c.mesh, Vec3(0), c.label);
        EXPECT_LT(glm::length(c.mesh.boundsMax - c.halfSize), 1e-4f) << c.label;
        EXPECT_LT(glm::length(c.mesh.boundsMin + c.halfSize), 1e-4f) << c.label;
    }
}

TEST(MeshShapes, AppendKeepsFrontsClockwiseUnderAMirroringPose) {
    MeshData merged;
    // A scale of -1 on one axis reverses the winding, so Append has to turn the triangles back.
    // The sphere's x range of -1 to 1 becomes 4 to 6.
    Mat4 mirror = glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::scale(Mat4(1), Vec3(-1, 1, 1));
    MeshShapes::Append(merged, MeshShapes::Sphere(1, Vec4(1)), mirror);
    ExpectOutwardClockwise(merged, Vec3(5, 0, 0), "mirrored sphere");
    for (const Vec3& n : merged.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    EXPECT_EQ(merged.colors.size(), merged.positions.size());
    EXPECT_NEAR(merged.boundsMin.x, 4, 1e-4f);
}
