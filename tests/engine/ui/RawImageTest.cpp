/*
 * Checks the single quad a raw image produces when filled directly, with no draw list or tick
 * between.
 */
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::ui;
using namespace qv::ui::testing;

namespace {

TEST_F(InterfaceTest, ARawImageStretchesItsWholeTextureOverItsRectangleInItsColour) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    // The rectangle is 3:1 and the texture 4:1, so keeping the aspect would give a height of 75
    // instead of 100.
    GameObject& picture = Box(canvas.Owner(), "Picture", {10, 20, 300, 100}, false);
    auto& raw = picture.AddComponent<RawImage>();
    auto texture = std::make_shared<qv::Image>(8, 2, 0xFFFFFFFFu);
    raw.SetTexture(texture);
    raw.SetColor({1, 0, 0, 0.5f});
    std::vector<UiMesh> meshes;
    raw.Populate(meshes, 1, 1);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].image, texture);
    ASSERT_EQ(meshes[0].quads.size(), 1u);
    const UiQuad& q = meshes[0].quads[0];
    EXPECT_EQ(q.color, Vec4(1, 0, 0, 0.5f));
    EXPECT_NEAR(q.corners[2].x - q.corners[0].x, 300, 1e-3f) << "stretched, not kept to the texture's aspect";
    EXPECT_NEAR(q.corners[2].y - q.corners[0].y, 100, 1e-3f);
    // Corners 0 and 2 are opposite ones; the absolute value accepts a texture laid out in either
    // direction.
    EXPECT_NEAR(std::abs(q.uvs[2].x - q.uvs[0].x), 1, 1e-5f) << "the whole texture";
    EXPECT_NEAR(std::abs(q.uvs[2].y - q.uvs[0].y), 1, 1e-5f);
}

}  // namespace
