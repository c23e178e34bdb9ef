/*
 * Checks the generated city mesh number by number, then draws it once as a picture. The generator
 * takes the boxes per side, the spacing, and the ranges for height, width and offset, and it draws
 * from the shared random generator. A range with equal ends therefore gives known sizes, and
 * seeding gives a repeatable city. Two orders have to be kept apart: random draws go column by
 * column, while boxes are stored row by row.
 */
#include "game/foundation/city/CityMeshGenerator.h"

#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/foundation/ShotFixture.h"

#include <gmock/gmock.h>

namespace Game::test::foundation {
namespace {

TEST(CityMeshGeneratorTest, OneBoxIsFourWallsAndARoofFacingOutwardsStandingOnTheGround) {
    const qv::MeshData mesh = CityMeshGenerator::Generate(1, 10, {7, 7}, {2, 2}, {0, 0});
    // Five faces of four vertices make 20, and two triangles for each face make 5 * 2 * 3 = 30
    // indices. Corners are not shared between faces, since each face needs its own normal.
    ASSERT_EQ(mesh.positions.size(), 20u);
    ASSERT_EQ(mesh.indices.size(), 30u);
    EXPECT_EQ(mesh.boundsMin, qv::Vec3(-1, 0, -1));
    EXPECT_EQ(mesh.boundsMax, qv::Vec3(1, 7, 1));
    // Every triangle is clockwise seen from outside: its winding normal agrees with its vertices' normal and
    // points away from the box's centre.
    const qv::Vec3 centre(0, 3.5f, 0);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const qv::Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]], c = mesh.positions[mesh.indices[t + 2]];
        const qv::Vec3 winding = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(winding, mesh.normals[mesh.indices[t]]), 0) << "triangle " << t / 3;
        EXPECT_GT(glm::dot(winding, (a + b + c) / 3.0f - centre), 0) << "triangle " << t / 3;
        // Walls have a winding normal with y of 0 and the roof one above 0; the small margin
        // allows for rounding.
        EXPECT_GT(winding.y, -1e-4f) << "no face looks down: none is seen from below";
    }
    EXPECT_TRUE(CityMeshGenerator::Generate(0, 10, {7, 7}, {2, 2}, {0, 0}).positions.empty());
}

TEST(CityMeshGeneratorTest, BoxesAreStoredRowByRowAndTheSameSeedBuildsTheSameCity) {
    const qv::MeshData grid = CityMeshGenerator::Generate(2, 10, {5, 5}, {2, 2}, {0, 0});
    ASSERT_EQ(grid.positions.size(), 80u);
    // A box has 20 vertices in a row, placed evenly around its vertical axis, so their mean in x
    // and z is its centre.
    auto centreOf = [&](size_t box) {
        qv::Vec3 sum(0);
        for (size_t v = box * 20; v < box * 20 + 20; ++v) sum += grid.positions[v];
        return qv::Vec2(sum.x, sum.z) / 20.0f;
    };
    EXPECT_EQ(centreOf(1), qv::Vec2(10, 0));  // column 1, row 0: vertices 20 to 39
    EXPECT_EQ(centreOf(2), qv::Vec2(0, 10));  // column 0, row 1: vertices 40 to 59

    qv::SharedRandom().Seed(42);
    const qv::MeshData first = CityMeshGenerator::Generate(4, 10, {20, 80}, {6, 12}, {-2, 2});
    // The first call has moved the shared generator on, so it is seeded again to start from the
    // same draw.
    qv::SharedRandom().Seed(42);
    const qv::MeshData second = CityMeshGenerator::Generate(4, 10, {20, 80}, {6, 12}, {-2, 2});
    EXPECT_EQ(first.positions, second.positions);
    // The draws go column by column: box (0, 0), then (0, 1), then (0, 2); four each, offset x first.
    qv::SharedRandom().Seed(42);
    qv::Random& shared = qv::SharedRandom();
    float draws[3][4];
    // Repeats the generator's draws for the first three boxes: offset x and offset z from -2 to 2,
    // height from 20 to 80, width from 6 to 12. A change in their order or number breaks the
    // comparison.
    for (auto& box : draws)
        for (int k = 0; k < 4; ++k) box[k] = shared.Range(k < 2 ? -2.0f : k == 2 ? 20.0f : 6.0f, k < 2 ? 2.0f : k == 2 ? 80.0f : 12.0f);
    // Each face has four vertices, so the fifth, the roof, starts at 4 * 4 = 16. The boxes
    // compared are in column 0, whose centre before the offset is x = 0, so the left side is the
    // offset less half the width.
    auto x0Of = [&](size_t box) { return first.positions[box * 20 + 3].x; };  // x0 face, corner (x0, 0, z0)
    auto heightOf = [&](size_t box) { return first.positions[box * 20 + 16].y; };  // top face
    EXPECT_FLOAT_EQ(x0Of(0), draws[0][0] - draws[0][3] / 2);
    EXPECT_FLOAT_EQ(x0Of(4), draws[1][0] - draws[1][3] / 2);  // row 1 is stored after the 4 boxes of row 0
    EXPECT_FLOAT_EQ(heightOf(4), draws[1][2]);
    // Row 2 starts after two rows of four boxes, hence box 8, though it was the third to be drawn.
    EXPECT_FLOAT_EQ(x0Of(8), draws[2][0] - draws[2][3] / 2);
}

struct CityShotTest : ShotFixture {};

TEST_F(CityShotTest, TheCityFadesIntoTheHazeBelowTheTrack) {
    // A fixed seed makes the picture show the same city on each run.
    qv::SharedRandom().Seed(7);
    auto mesh = std::make_shared<const qv::MeshData>(CityMeshGenerator::Generate(10, 10, {20, 80}, {6, 12}, {0, 2}));
    auto material = std::make_shared<qv::Material>();
    for (int x = -2; x <= 2; ++x)
        for (int z = 0; z < 5; ++z) {
            auto& pattern = world.CreateObject("CityPattern");
            // One pattern spans about 10 * 10 = 100 units, so steps of 110 keep neighbours apart.
            // With the ground at -95, the tallest box of 80 ends at -15, well below the camera at
            // 9.
            pattern.SetPosition({x * 110.0f - 55, -95, z * 110.0f - 40});
            pattern.AddComponent<qv::MeshRenderer>(mesh, material);
        }
    world.CreateObject("Environment").AddComponent<qv::Environment>();
    camera->Owner().SetPosition({0, 9, -12});
    camera->Owner().LookAt({0, -10, 40});
    camera->clear = qv::CameraClear::Sky;
    Ticks(1);
    const qv::Image shot = Shoot("city.png");
    // Two points in the same column of the picture must differ, so a frame of one flat colour
    // fails.
    EXPECT_NE(Pixel(shot, kScreen.x / 2, kScreen.y * 3 / 4), Pixel(shot, kScreen.x / 2, 5));
}

}  // namespace
}  // namespace Game::test::foundation
