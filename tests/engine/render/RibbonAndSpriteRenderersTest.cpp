// Lines, trails and world sprites, drawn through the renderer: each must put pixels on the screen, in its
// colours, and vanish at alpha 0.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

/// A camera 6 m above the origin looking straight down, on the default sky.
class RibbonFixture : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the display exists before the renderer
    // that takes it, and the world before the scene it creates. The 90 degree pitch turns the
    // camera's forward axis from +z to straight down, which puts the world origin at the centre of
    // the 180 x 320 picture.
    RibbonFixture() : display({.size = {180, 320}}), renderer(display), world(3), scene(world.CreateScene("Test")) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.SetPosition({0, 6, 0});
        cam.SetEulerAngles({90, 0, 0});
        cam.AddComponent<Camera>();
    }
    // Each picture costs one world tick, so a test that counts ticks or trail points has to do its
    // counting before it draws.
    Image Draw() {
        world.Tick();
        renderer.Draw(world, nullptr);
        Image image;
        display.ReadPixels(image);
        return image;
    }
    /// Pixels of the picture that differ from the background picture.
    static int Changed(const Image& a, const Image& b) {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                const uint8_t *p = a.PixelAt(x, y), *q = b.PixelAt(x, y);
                // The sum of the three channel differences is compared with 30 and the result is
                // added as 0 or 1; alpha plays no part. Differences of 10, 10 and 10 do not count,
                // 11, 10 and 10 do. Both pictures must have the same size, because b is read at
                // the coordinates of a.
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
            }
        return n;
    }

    Display display;
    Renderer renderer;
    World world;
    Scene& scene;
};

TEST(Ribbon, TwoVerticesAPointWidthApartColouredByDistance) {
    // Three points give 3 x 2 vertices and two segments of two triangles, so 12 indices. The
    // colour follows distance and not the point's number: the second point lies 1 m along a 4 m
    // line, so its alpha is 1 - 1/4 = 0.75, where counting points would give 0.5.
    MeshData m = BuildRibbon({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}}, 0.5f, {1, 0, 0, 1}, {0, 0, 1, 0});
    ASSERT_EQ(m.positions.size(), 6u);
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_NEAR(glm::distance(m.positions[0], m.positions[1]), 0.5f, 1e-5f);
    EXPECT_NEAR(m.positions[0].y, 0, 1e-6f) << "the ribbon lies across the up axis";
    EXPECT_NEAR(m.colors[2].a, 0.75f, 1e-5f) << "a quarter of the way along";
    EXPECT_EQ(m.colors[5], Vec4(0, 0, 1, 0));
    // One point has no segment and no direction, so there is no ribbon to build.
    EXPECT_TRUE(BuildRibbon({{0, 0, 0}}, 1, Vec4(1), Vec4(1)).positions.empty());
}

TEST_F(RibbonFixture, ALineDrawsInItsColoursAndVanishesAtAlphaZero) {
    const Image empty = Draw();
    auto& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line.SetWidth(1);
    line.SetColors({1, 0, 0, 1}, {1, 0, 0, 1});
    const Image drawn = Draw();
    EXPECT_GT(Changed(drawn, empty), 300);
    // The centre pixel looks at the origin, which the 4 m long and 1 m wide line crosses.
    const uint8_t* p = drawn.PixelAt(90, 160);
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[2], 60);
    line.SetColors({1, 0, 0, 0}, {1, 0, 0, 0});
    EXPECT_LT(Changed(Draw(), empty), 10);
}

TEST_F(RibbonFixture, ATrailFollowsItsObjectForItsTimeAndClearsWhenDisabled) {
    const Image empty = Draw();
    GameObject& runner = scene.CreateObject("Runner");
    auto& trail = runner.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetWidth(0.8f);
    trail.SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    // The runner moves from x = -2 to -0.2 and leaves one point per tick. Ten ticks last about
    // 0.17 s, less than the trail's 0.5 s, so no point has expired yet.
    for (int i = 0; i < 10; ++i) {
        runner.SetPosition({-2 + 0.2f * static_cast<float>(i), 0, 0});
        world.Tick();
    }
    EXPECT_EQ(trail.PointCount(), 10u);
    ASSERT_NE(trail.Renderer(), nullptr);
    EXPECT_NE(&trail.Renderer()->Owner(), &runner) << "the ribbon stays in the world, not on the object";
    EXPECT_GT(Changed(Draw(), empty), 100);

    // This waits a little over 0.6 s, past the 0.5 s lifetime. One point remains, and a single
    // point draws nothing.
    const int ticks = static_cast<int>(0.6 / kTickSeconds) + 2;
    for (int i = 0; i < ticks; ++i) world.Tick();  // standing still: the tail catches up
    EXPECT_EQ(trail.PointCount(), 1u);
    EXPECT_LT(Changed(Draw(), empty), 10);

    // The move gives the trail something fresh to clear. No tick follows SetEnabled, so the points
    // must go inside that call.
    runner.SetPosition({2, 0, 0});
    world.Tick();
    trail.SetEnabled(false);
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(RibbonFixture, ASpriteShowsItsImageTintedAndFadesByItsColour) {
    const Image empty = Draw();
    auto image = std::make_shared<Image>(4, 4, 0xFF00FFFFu);  // opaque yellow in memory order RGBA
    GameObject& marker = scene.CreateObject("Marker");
    marker.SetEulerAngles({90, 0, 0});  // the sprite faces its forward axis: turned to face up, to the camera
    auto& sprite = marker.AddComponent<SpriteRenderer>();
    sprite.SetSprite(image);
    sprite.SetSize({2, 2});
    const Image drawn = Draw();
    EXPECT_GT(Changed(drawn, empty), 300);
    ASSERT_NE(sprite.Renderer(), nullptr);
    // Comparing the shared pointers shows that the material holds the very image that was set, not
    // a copy of it.
    EXPECT_EQ(sprite.Renderer()->GetMaterial()->texture, image);
    EXPECT_EQ(sprite.Renderer()->GetMaterial()->blend, BlendMode::Transparent);
    sprite.SetColor({1, 1, 1, 0});
    EXPECT_LT(Changed(Draw(), empty), 10);
}

}  // namespace
