#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qv;
using namespace qv::ui;

namespace {

Sprite SlicedSprite() {
    // A 100 x 60 region at (20, 10) of a 200 x 100 image, borders left 10, bottom 20, right 30, top 5.
    return Sprite(std::make_shared<qv::Image>(200, 100), {20, 10, 100, 60}, {10, 20, 30, 5});
}

float Area(const std::vector<UiQuad>& quads) {
    float area = 0;
    for (auto& q : quads)
        for (int t = 0; t < 2; ++t) {  // triangles (0, 2, 1) and (0, 3, 2), as the draw list indexes them
            Vec2 a = q.corners[0], b = q.corners[t == 0 ? 2 : 3], c = q.corners[t == 0 ? 1 : 2];
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    return area;
}

}  // namespace

TEST(ImageGeometryTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    std::vector<UiQuad> quads;
    SlicedQuads(quads, {0, 0, 400, 200}, SlicedSprite(), 2, Vec4(1));
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner: borders doubled by the border scale.
    EXPECT_EQ(quads[0].corners[0], Vec2(0, 0));
    EXPECT_EQ(quads[0].corners[2], Vec2(20, 40));
    // Its texture is the region's bottom-left 10 x 20 pixels (v grows downwards from the image's top).
    EXPECT_FLOAT_EQ(quads[0].uvs[0].x, 20 / 200.0f);
    EXPECT_FLOAT_EQ(quads[0].uvs[0].y, 70 / 100.0f);
    EXPECT_FLOAT_EQ(quads[0].uvs[2].x, 30 / 200.0f);
    EXPECT_FLOAT_EQ(quads[0].uvs[2].y, 50 / 100.0f);
    // Top-right corner and the centre.
    EXPECT_EQ(quads[8].corners[0], Vec2(340, 190));
    EXPECT_EQ(quads[8].corners[2], Vec2(400, 200));
    EXPECT_EQ(quads[4].corners[0], Vec2(20, 40));
    EXPECT_EQ(quads[4].corners[2], Vec2(340, 190));
    EXPECT_FLOAT_EQ(Area(quads), 400 * 200);

    // Too small for its borders: they shrink together and meet; the empty middle column is skipped.
    quads.clear();
    SlicedQuads(quads, {0, 0, 40, 200}, SlicedSprite(), 2, Vec4(1));
    EXPECT_EQ(quads.size(), 6u);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x, 10);  // 20 : 60 of 40 units
    EXPECT_FLOAT_EQ(Area(quads), 40 * 200);
}

TEST(ImageGeometryTest, FillsCoverTheirShareOfTheRectangle) {
    Sprite sprite(std::make_shared<qv::Image>(64, 64));
    const UiRect rect{10, 20, 300, 100};
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0, true, 0.25f},
        {"horizontal from right", FillMethod::Horizontal, 1, true, 0.6f},
        {"vertical from top", FillMethod::Vertical, 1, true, 0.5f},
        {"radial quarter from top", FillMethod::Radial360, 0, true, 0.25f},
        {"radial, counter-clockwise from left", FillMethod::Radial360, 3, false, 0.3f},
        {"radial half from bottom", FillMethod::Radial360, 2, true, 0.5f},
        {"radial full", FillMethod::Radial360, 1, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UiQuad> quads;
        FilledQuads(quads, rect, sprite, c.method, c.origin, c.clockwise, c.amount, Vec4(1));
        float area = Area(quads);
        if (c.method != FillMethod::Radial360 || c.amount == 0.25f || c.amount == 0.5f || c.amount == 1.0f)
            EXPECT_NEAR(area, c.amount * rect.width * rect.height, 0.5f);
        else  // a radial share of a non-square rectangle is not its area share; it must still lie between
            EXPECT_GT(area, 0);
        for (auto& q : quads)
            for (auto& p : q.corners) {
                EXPECT_GE(p.x, rect.x - 1e-3f);
                EXPECT_LE(p.x, rect.x + rect.width + 1e-3f);
            }
    }
    std::vector<UiQuad> none;
    FilledQuads(none, rect, sprite, FillMethod::Radial360, 0, true, 0, Vec4(1));
    EXPECT_TRUE(none.empty());
    // Radial from the top, clockwise, a quarter: the top-right quarter of a square.
    std::vector<UiQuad> quarter;
    FilledQuads(quarter, {0, 0, 100, 100}, sprite, FillMethod::Radial360, 0, true, 0.25f, Vec4(1));
    for (auto& q : quarter)
        for (auto& p : q.corners) EXPECT_TRUE(p.x >= 50 - 1e-3f && p.y >= 50 - 1e-3f) << p.x << "," << p.y;
}

TEST(ImageGeometryTest, FitAspectCentresTheLargestFit) {
    UiRect r = FitAspect({0, 0, 200, 100}, 1);
    EXPECT_EQ(r.x, 50);
    EXPECT_EQ(r.width, 100);
    r = FitAspect({0, 0, 100, 300}, 2);
    EXPECT_EQ(r.y, 125);
    EXPECT_EQ(r.height, 50);
}
