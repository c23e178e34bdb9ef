/*
 * Checks the path from anchors to canvas units, to screen pixels and to world positions. Each test
 * builds elements under one root canvas, 1080 by 1920 units unless the screen size is changed, and
 * reads rectangles back at once, with no tick or layout pass. Later steps in a test build on the
 * scale, match or camera set before them.
 */
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::ui;

namespace {

struct UiFixture : ::testing::Test {
    World world{1};
    Input input;
    // Members are built in the order they are declared: the system needs the world and input above
    // it, and the canvas needs the root.
    UiSystem ui{world, input};
    GameObject& root = world.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    RectTransform& rootRect = root.AddComponent<RectTransform>();

    // The size is added to the span between the anchors. It is the whole size when the anchors
    // coincide, and a negative value insets a stretched element.
    RectTransform& Element(GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 pos) {
        auto& rt = parent.CreateChild("e").AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
};

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace

TEST_F(UiFixture, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size, pos;
        UiRect expected;
    };
    // In the last case the anchors span 1080, so the width is 1080 - 100 = 980. The pivot is the
    // right edge, placed at 1080 - 10 = 1070, which puts the left edge at 90.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        {"top centre, pivot top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 200}, {0, -40}, {240, 1680, 600, 200}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {5, 6}, {5, 6, 10, 20}},
        {"stretched, inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        {"stretched width, pivot right", {0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-100, 80}, {-10, 0}, {90, 920, 980, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Element(root, c.anchorMin, c.anchorMax, c.pivot, c.size, c.pos);
        ExpectRect(rt.CanvasRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST_F(UiFixture, NestedElementsScaleAboutThePivotAndReadBackAtOnce) {
    RectTransform& panel = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    RectTransform& child = Element(panel.Owner(), {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0});
    ExpectRect(child.CanvasRect(), 640, 1060, 100, 100);
    // Halving about the panel's pivot (540, 960) brings its top right corner from (740, 1160) to
    // (640, 1060). The child hangs from that corner and shrinks to 50, so it starts at (590,
    // 1010).
    panel.Owner().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel.CanvasRect(), 440, 860, 200, 200);
    ExpectRect(child.CanvasRect(), 590, 1010, 50, 50);
    // The position is that of the child's pivot, its top right corner, which is why the right edge
    // is checked.
    child.SetCanvasPosition({540, 960});  // back to the panel's centre, whatever the scale
    EXPECT_NEAR(RectMax(child.CanvasRect()).x, 540, 1e-3f);
    child.SetSize(0, 30);
    EXPECT_NEAR(child.Size().x, 30, 1e-4f);
}

TEST_F(UiFixture, CanvasScalesToTheScreenByWidthOrHeight) {
    ui.SetScreenSize({540, 1170});  // a tall phone at half the reference width
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_NEAR(canvas.Size().y, 2340, 1e-3f);
    canvas.SetMatch(1);
    // Match 0 follows the width, 540 / 1080 = 0.5, and match 1 the height, 1170 / 1920, about
    // 0.609; halfway gives about 0.552.
    EXPECT_NEAR(canvas.ScaleFactor(), 1170.0f / 1920.0f, 1e-6f);
    canvas.SetMatch(0.5f);  // blended in log space: the geometric mean
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(0.5f * 1170.0f / 1920.0f), 1e-5f);
    canvas.SetMatch(0);
    RectTransform& corner = Element(root, {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0});
    // 100 units at scale 0.5 cover 50 pixels, so the corner box starts at 540 - 50 and 1170 - 50.
    ExpectRect(corner.ScreenRect(), 490, 1120, 50, 50);
}

TEST_F(UiFixture, WorldPositionsRoundTripThroughThePlane) {
    UiCamera cam;
    cam.view = glm::lookAtLH(Vec3(0, 5, -10), Vec3(0, 0, 0), Vec3(0, 1, 0));
    // The aspect must be that of the screen, or projected points would not land on the expected
    // pixels.
    cam.projection = glm::perspectiveLH(glm::radians(60.0f), 1080.0f / 1920.0f, 0.3f, 100.0f);
    ui.SetCamera(cam);
    canvas.SetPlaneDistance(2);
    RectTransform& gem = Element(root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {300, 1500});
    Vec3 world = gem.WorldPosition();
    // On the plane: 2 m in front of the camera along its forward.
    Vec3 eye(0, 5, -10);
    Vec3 forward = glm::normalize(-eye);
    // The dot product measures depth along the view direction, not distance from the eye, so it is
    // 2 for an off-centre point too.
    EXPECT_NEAR(glm::dot(world - eye, forward), 2, 1e-3f);
    Vec3 screen = canvas.WorldToScreen(world);
    EXPECT_NEAR(screen.x, 300, 0.05f);
    EXPECT_NEAR(screen.y, 1500, 0.05f);
    // A point on the track, seen through the same camera, lands where it is seen.
    gem.SetWorldPosition({1, 0, 3});
    Vec3 seen = canvas.WorldToScreen({1, 0, 3});
    Vec2 at = canvas.CanvasToScreen(gem.LocalToCanvas().offset);
    EXPECT_NEAR(at.x, seen.x, 0.05f);
    EXPECT_NEAR(at.y, seen.y, 0.05f);
    EXPECT_GT(canvas.WorldUnitsPerCanvasUnit(), 0);
}
