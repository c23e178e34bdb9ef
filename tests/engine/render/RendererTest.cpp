#include "engine/animation/SkinPose.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

using namespace qv;

namespace {

/// A small world with a camera looking down +z at the origin from 6 m, a sun and the default sky.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(IVec2 size = {180, 320}) : display({.size = size}), renderer(display), world(3), scene(world.CreateScene("Test")) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.SetPosition({0, 0, -6});
        camera = &cam.AddComponent<Camera>();
        GameObject& sun = scene.CreateObject("Sun");
        sun.SetEulerAngles({45, 30, 0});
        sun.AddComponent<Sun>();
        material = std::make_shared<Material>();
        material->name = "test";
    }

    MeshRenderer& Add(MeshPtr mesh, Vec3 at, MaterialPtr mat = nullptr) {
        GameObject& o = scene.CreateObject("Shape");
        o.SetPosition(at);
        return o.AddComponent<MeshRenderer>(std::move(mesh), mat ? mat : material);
    }

    Image Draw(const UiDrawList* ui = nullptr) {
        world.Tick();
        renderer.Draw(world, ui);
        Image image;
        display.ReadPixels(image);
        return image;
    }

    static Vec3 At(const Image& image, int x, int yFromTop) {
        const uint8_t* p = image.PixelAt(x, yFromTop);
        return {p[0], p[1], p[2]};
    }

    Display display;
    Renderer renderer;
    World world;
    Scene& scene;
    Camera* camera = nullptr;
    std::shared_ptr<Material> material;
};

/// The game's own picture size, for what depends on resolution.
class FullSizeRender : public RenderFixture {
protected:
    FullSizeRender() : RenderFixture({540, 960}) {}
};

MeshPtr SphereMesh(float r = 1) { return std::make_shared<const MeshData>(MeshShapes::Sphere(r, Vec4(1))); }

TEST_F(FullSizeRender, LitSceneHasManyDistinctColours) {
    material->color = {1, 0.4f, 0.2f, 1};
    Add(SphereMesh(1.2f), {0, 0.6f, 0});
    auto blue = std::make_shared<Material>(*material);
    blue->color = {0.2f, 0.5f, 1, 1};
    Add(SphereMesh(0.6f), {-1.2f, 1.9f, 1.5f}, blue);
    Add(SphereMesh(0.6f), {1.3f, -0.4f, -0.5f}, blue).Properties().SetColor("_Color", {0.3f, 1, 0.4f, 1});
    auto floor = std::make_shared<const MeshData>(MeshShapes::Box({4, 0.1f, 4}, Vec4(0.8f, 0.85f, 1, 1)));
    Add(floor, {0, -1, 1});
    Image image = Draw();
    std::set<uint32_t> colours;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint8_t* p = image.PixelAt(x, y);
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 2000u);
    // The sphere is in the middle of the picture and orange, not sky.
    Vec3 centre = At(image, 270, 480);
    EXPECT_GT(centre.r, centre.b + 40);
}

TEST_F(RenderFixture, SharedMeshAndMaterialDrawInOneCallAndStatsCountTriangles) {
    // Too sparse for coarser copies, which would otherwise arrive from the worker while the test draws.
    auto mesh = std::make_shared<const MeshData>(MeshShapes::Sphere(0.2f, Vec4(1), 12, 8));
    ASSERT_FALSE(DetailLevels::Wants(*mesh));
    for (int i = 0; i < 10; ++i) Add(mesh, {-1.8f + 0.4f * i, 0, 0});
    Draw();
    const RenderStats& s = renderer.Stats();
    // Sky, one instanced draw of the spheres, one instanced draw into the shadow map.
    EXPECT_EQ(s.drawCalls - s.shadowDrawCalls, 2);
    EXPECT_EQ(s.shadowDrawCalls, 1);
    EXPECT_EQ(s.instances, 10);
    EXPECT_EQ(s.triangles, 1 + 2 * 10 * int64_t(mesh->TriangleCount()));
}

TEST_F(RenderFixture, DenseMeshesDrawCoarserAsTheyShrinkOnScreen) {
    for (Sun* sun : Sun::Live()) sun->castShadows = false;
    auto dense = std::make_shared<const MeshData>(MeshShapes::Sphere(0.5f, Vec4(1), 64, 40));
    MeshRenderer& r = Add(dense, {0, 0, 0});
    int64_t previous = 0;
    // The nearest first, its surface a fifth of a metre from the eye: only the full mesh is within a pixel there.
    for (float z : {-5.3f, -4.0f, 4.0f, 30.0f, 120.0f}) {
        r.Owner().SetPosition({0, 0, z});
        Image image = Draw();
        if (z < -5) {
            renderer.FinishDetailLevels();
            image = Draw();
        }
        const int64_t drawn = renderer.Stats().triangles - 1;  // less the sky
        if (z < -5) {
            EXPECT_EQ(drawn, int64_t(dense->TriangleCount())) << "close up, every triangle shows";
            // Full detail close up, and still the sphere's colour where its centre is.
            EXPECT_GT(At(image, 90, 160).r, 150);
        } else {
            EXPECT_LE(drawn, previous) << z;
        }
        previous = drawn;
    }
    EXPECT_LT(previous, int64_t(dense->TriangleCount()) / 8);
}

TEST_F(RenderFixture, PropertyBlockDoesNotLeakBetweenRenderersSharingAMaterial) {
    material->color = {0.1f, 0.3f, 1, 1};
    material->unlit = true;  // flat colours make the comparison exact
    auto mesh = SphereMesh(0.9f);
    MeshRenderer& left = Add(mesh, {-1.2f, 0, 0});
    Add(mesh, {1.2f, 0, 0});
    left.Properties().SetColor("_Color", {1, 0, 0, 1});
    Image image = Draw();
    Vec3 l = At(image, 90 - 36, 160), r = At(image, 90 + 36, 160);
    EXPECT_GT(l.r, 200);
    EXPECT_LT(l.b, 60);
    EXPECT_LT(r.r, 120);
    EXPECT_GT(r.b, 200);
    EXPECT_EQ(material->color, Vec4(0.1f, 0.3f, 1, 1));
    // Clearing the value shows the material again.
    left.Properties().Clear(MaterialProperty::kColor);
    Vec3 again = At(Draw(), 90 - 36, 160);
    EXPECT_NEAR(again.b, r.b, 2);
}

TEST_F(RenderFixture, GrayscaleMixesTowardsScaledLuma) {
    material->color = {1, 0, 0, 1};
    material->unlit = true;
    MeshRenderer& r = Add(SphereMesh(1.5f), {0, 0, 0});
    r.Properties().SetFloat("_Grayscale", 1);
    r.Properties().SetFloat("_Brightness", 2);
    Vec3 c = At(Draw(), 90, 160);
    // Luma of linear red is 0.2126; doubled and encoded for the screen: about 0.66.
    EXPECT_NEAR(c.r, c.g, 2);
    EXPECT_NEAR(c.g, c.b, 2);
    EXPECT_NEAR(c.r, 255 * std::pow(0.4252f, 1 / 2.2f), 4);
}

TEST_F(RenderFixture, OutlineIsTheSameWidthOnScreenAtEveryScale) {
    material->color = {1, 1, 1, 1};
    material->unlit = true;
    camera->clear = CameraClear::Color;
    camera->clearColor = {1, 1, 1, 1};
    auto measure = [&](float scale, float distance) {
        GameObject& o = scene.CreateObject("Ringed");
        o.SetPosition({0, 0, distance - 6});
        o.SetLocalScale(Vec3(scale));
        auto& r = o.AddComponent<MeshRenderer>(SphereMesh(1), material);
        r.SetOutline(true, 12);  // 12 reference pixels: 2 on this 180-wide picture
        r.SetOutlineColor({0, 0, 0, 1});
        Image image = Draw();
        int dark = 0;
        for (int x = 0; x < image.Width(); ++x)
            if (At(image, x, 160).r < 128) ++dark;
        o.Destroy();
        world.Tick();
        return dark;
    };
    int near = measure(1, 6), far = measure(4, 24), small = measure(0.5f, 3);
    EXPECT_GE(near, 2 * 1);
    EXPECT_LE(near, 2 * 3);
    EXPECT_NEAR(far, near, 1);
    EXPECT_NEAR(small, near, 1);
}

TEST_F(RenderFixture, InterfaceIsDrawnInScreenPixelsFromTheBottomLeftAndClipped) {
    UiDrawList ui;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 corners[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    ui.AddQuad(nullptr, corners, uv, {0, 1, 0, 1});
    // A half-transparent red quad over the whole screen, clipped to a 10 x 10 square at (100, 200).
    const Vec2 all[4] = {{0, 0}, {180, 0}, {180, 320}, {0, 320}};
    UiRect clip{100, 200, 10, 10};
    ui.AddQuad(nullptr, all, uv, {1, 0, 0, 0.5f}, &clip);
    Image image = Draw(&ui);
    // Bottom-left in screen pixels is the last rows of the image (top row first).
    Vec3 green = At(image, 5, 319 - 5);
    EXPECT_GT(green.g, 250);
    EXPECT_LT(green.r, 5);
    Vec3 inside = At(image, 105, 319 - 205), outside = At(image, 95, 319 - 205);
    // Straight alpha: half red over the sky.
    EXPECT_NEAR(inside.r, 0.5f * 255 + 0.5f * outside.r, 3);
    EXPECT_NEAR(inside.g, 0.5f * outside.g, 3);
    EXPECT_EQ(renderer.Stats().drawCalls, 1 + 2);  // sky and two interface batches
}

// A batch whose indices run past the vertices would read outside the buffer: it alone is left out, loudly.
TEST_F(RenderFixture, AnInterfaceBatchPointingPastTheVerticesIsLeftOutAlone) {
    UiDrawList ui;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 left[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const Vec2 middle[4] = {{60, 0}, {100, 0}, {100, 40}, {60, 40}};
    const Vec2 right[4] = {{120, 0}, {160, 0}, {160, 40}, {120, 40}};
    const auto dot = std::make_shared<Image>(1, 1);
    ui.AddQuad(nullptr, left, uv, {0, 1, 0, 1});
    ui.AddQuad(dot, middle, uv, {0, 1, 0, 1});
    ui.AddQuad(nullptr, right, uv, {0, 1, 0, 1});
    ASSERT_EQ(ui.batches.size(), 3u);
    ui.indices[ui.batches[1].firstIndex + 2] = 99;
    LogCapture errors(LogLevel::Error);
    Image image = Draw(&ui);
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("points past the 12 vertices"), std::string::npos) << errors.Messages()[0];
    EXPECT_GT(At(image, 20, 319 - 20).g, 250);
    EXPECT_LT(At(image, 80, 319 - 20).g, 250);
    EXPECT_GT(At(image, 140, 319 - 20).g, 250);
}

TEST_F(RenderFixture, InterfaceImagesAreSampledTopRowFirstAndGreyedByBatch) {
    auto image = std::make_shared<Image>(1, 2);
    image->nearest = true;
    auto& px = image->MutablePixels();
    const uint8_t rows[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // top row red, bottom row blue
    std::copy(rows, rows + 8, px.begin());
    UiDrawList ui;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 left[4] = {{0, 0}, {40, 0}, {40, 80}, {0, 80}};
    const Vec2 right[4] = {{60, 0}, {100, 0}, {100, 80}, {60, 80}};
    ui.AddQuad(image, left, uv, Vec4(1));
    ui.AddQuad(image, right, uv, Vec4(1), nullptr, /*grayscale*/ 1, /*brightness*/ 2);
    Image shot = Draw(&ui);
    EXPECT_GT(At(shot, 20, 319 - 60).r, 250);  // upper half of the quad: the image's top row
    EXPECT_GT(At(shot, 20, 319 - 20).b, 250);
    Vec3 grey = At(shot, 80, 319 - 60);
    EXPECT_NEAR(grey.r, grey.b, 1);
    EXPECT_NEAR(grey.r, 255 * 0.2126f * 2, 3);  // luma of red, times the brightness
    // A new version of the image is uploaded again.
    image->PixelAt(0, 0)[1] = 255;
    image->Touch();
    EXPECT_GT(At(Draw(&ui), 20, 319 - 60).g, 250);
}

TEST_F(RenderFixture, ParticlesAreDrawnFromTheirStateAsBillboards) {
    ParticleSystem particles(world);
    GameObject& fx = scene.CreateObject("Fx");
    ParticleSettings s;
    s.look = ParticleLook::Paper;
    s.speed = 0;
    s.lifetime = 10;
    s.startSize = s.endSize = 2;
    s.startColor = s.endColor = {1, 0.8f, 0, 1};
    fx.AddComponent<ParticleEmitter>(s).Burst(3);
    Image image = Draw();
    EXPECT_EQ(renderer.Stats().particles, 3);
    Vec3 c = At(image, 90, 160);
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 60);
}

TEST_F(RenderFixture, CameraScreenPointsAndRaysAgree) {
    const IVec2 size = display.Size();
    Vec3 s = camera->WorldToScreenPoint({0, 0, 0}, size);
    EXPECT_NEAR(s.x, size.x / 2.0f, 0.01f);
    EXPECT_NEAR(s.y, size.y / 2.0f, 0.01f);
    EXPECT_NEAR(s.z, 6, 1e-4f);
    Vec3 p{0.7f, -1.1f, 2.5f};
    Vec3 sp = camera->WorldToScreenPoint(p, size);
    Camera::Ray ray = camera->ScreenPointToRay(Vec2(sp), size);
    Vec3 onRay = ray.origin + ray.direction * glm::length(p - ray.origin);
    EXPECT_LT(glm::length(onRay - p), 1e-3f);
    // Higher in the world is higher on screen (origin bottom left).
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}, size).y, s.y);
}

// Behind a backdrop that hides most of it, a world seen from where it was last drawn keeps that picture (its
// meshes stay on the card); it is drawn anew, at half the size a side, when the camera moves, confetti flies
// or another picture took the display's target, and whole once the backdrop thins.
TEST_F(RenderFixture, AWorldBehindABackdropKeepsItsPictureWhileItsViewStands) {
    if (display.Smoothing() != EdgeSmoothing::EdgePass) GTEST_SKIP() << "only the edge pass keeps the world's picture";
    material->unlit = true;
    material->color = {1, 0, 0, 1};
    GameObject& ball = Add(SphereMesh(1), {0, 0, 0}).Owner();
    UiDrawList ui;
    ui.worldCover = 0.8f;
    auto red = [](const Image& image) { return At(image, 90, 160).r > 200 && At(image, 90, 160).g < 60; };
    auto kept = [&] { return renderer.Stats().drawCalls == 0; };
    ui.worldCover = 0;
    const Image whole = Draw(&ui);
    ui.worldCover = 0.8f;
    camera->Owner().SetPosition({0, 0, -6.001f});
    // Nothing kept from this view yet: drawn at half the size a side, and stretched over the whole picture.
    const Image reduced = Draw(&ui);
    EXPECT_FALSE(kept());
    EXPECT_TRUE(red(reduced));
    for (IVec2 at : {IVec2(2, 2), IVec2(177, 2), IVec2(2, 317), IVec2(177, 317), IVec2(90, 100)})
        EXPECT_LT(glm::length(At(reduced, at.x, at.y) - At(whole, at.x, at.y)), 12.0f) << at.x << "," << at.y;
    ball.SetPosition({5, 0, 0});
    for (int picture = 0; picture < 4; ++picture) {
        EXPECT_TRUE(red(Draw(&ui))) << picture;
        EXPECT_TRUE(kept()) << picture;
    }
    EXPECT_EQ(renderer.Residency().meshes, 1);

    ui.worldCover = 0.5f;
    EXPECT_FALSE(red(Draw(&ui)));
    ui.worldCover = 0.8f;
    ball.SetPosition({0, 0, 0});
    EXPECT_FALSE(red(Draw(&ui)));  // the ball away, as last drawn
    camera->Owner().SetPosition({0.01f, 0, -6});
    EXPECT_TRUE(red(Draw(&ui)));
    EXPECT_FALSE(kept());

    ParticleSystem particles(world);
    ParticleSettings flying;
    flying.look = ParticleLook::Paper;
    flying.lifetime = 10;
    GameObject& fx = scene.CreateObject("Fx");
    fx.AddComponent<ParticleEmitter>(flying).Burst(3);
    Draw(&ui);
    EXPECT_FALSE(kept());
    fx.SetActive(false);
    Draw(&ui);
    EXPECT_TRUE(kept());
    Renderer other(display);
    other.Draw(world, nullptr);
    ball.SetPosition({5, 0, 0});
    EXPECT_FALSE(red(Draw(&ui)));
}

TEST_F(RenderFixture, WithoutACameraOnlyTheInterfaceIsDrawn) {
    camera->Owner().Destroy();
    Image image = Draw();
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    EXPECT_EQ(image.Width(), 180);
}

}  // namespace

namespace {

TEST_F(RenderFixture, SkinnedMeshFollowsItsPoseOwnersMatrices) {
    material->color = {1, 0.2f, 0.2f, 1};
    material->unlit = true;
    camera->clear = CameraClear::Color;
    camera->clearColor = {0, 0, 0, 1};
    // A sphere bound wholly to joint 1; the pose moves that joint 1.2 m to the right.
    MeshData data = MeshShapes::Sphere(0.6f, Vec4(1));
    data.joints.assign(data.positions.size(), glm::u16vec4(1, 0, 0, 0));
    data.weights.assign(data.positions.size(), Vec4(1, 0, 0, 0));
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->joints.resize(2);
    GameObject& owner = scene.CreateObject("Monster");
    auto& pose = owner.AddComponent<SkinPose>(skeleton);
    GameObject& body = owner.CreateChild("Body");
    body.SetLocalPosition({0, 5, 0});  // ignored: a skinned mesh is placed by its pose owner
    body.AddComponent<SkinnedMeshRenderer>(std::make_shared<const MeshData>(std::move(data)), material);
    auto redAt = [](const Image& image, int x) { return image.PixelAt(x, 160)[0] > 128; };

    Image rest = Draw();
    EXPECT_TRUE(redAt(rest, 90));
    pose.matrices[1] = glm::translate(Mat4(1), Vec3(1.2f, 0, 0));
    pose.MarkChanged();
    Image moved = Draw();
    EXPECT_FALSE(redAt(moved, 90));
    EXPECT_TRUE(redAt(moved, 90 + 68));  // 57 pixels a metre at 6 m on this picture
    // A pose whose matrices do not match draws the mesh at rest at its own object's pose instead.
    pose.matrices.clear();
    Image unposed = Draw();
    EXPECT_FALSE(redAt(unposed, 90));
}

TEST_F(RenderFixture, PreparedRendererBuildsNoShaderWhenABattleFlashesASkinnedMonsterInShadow) {
    renderer.Prepare({});
    const int prepared = renderer.Residency().programs;
    // A skinned monster taking a hit in the sun's shadows, and a struck prop beside it. Boxes, seen from
    // both sides: their first triangles, which the first picture draws out of view, have an area.
    material->doubleSided = true;
    MeshData data = MeshShapes::Box(Vec3(0.6f), Vec4(1));
    data.joints.assign(data.positions.size(), glm::u16vec4(0));
    data.weights.assign(data.positions.size(), Vec4(1, 0, 0, 0));
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->joints.resize(1);
    GameObject& owner = scene.CreateObject("Monster");
    owner.AddComponent<SkinPose>(skeleton);
    auto& body = owner.CreateChild("Body").AddComponent<SkinnedMeshRenderer>(std::make_shared<const MeshData>(std::move(data)), material);
    body.Properties().SetFloat(MaterialProperty::kDamage, 0.8f);
    auto box = std::make_shared<const MeshData>(MeshShapes::Box(Vec3(0.4f), Vec4(1)));
    Add(box, {1.5f, 0, 0}).Properties().SetFloat(MaterialProperty::kDamage, 0.8f);
    Add(box, {-1.5f, 0, 0});
    const Image first = Draw();
    const RenderStats firstStats = renderer.Stats();
    EXPECT_GT(firstStats.shadowDrawCalls, 0);
    EXPECT_EQ(renderer.Residency().programs, prepared);
    // The first picture also draws the shadowed variants nothing used yet, outside the view: it shows and
    // counts the same as the next.
    const Image second = Draw();
    EXPECT_EQ(renderer.Stats().drawCalls, firstStats.drawCalls);
    EXPECT_TRUE(first.Pixels() == second.Pixels());
}

TEST_F(RenderFixture, SkinnedMeshesAreCulledByWhereTheirPoseCarriesThem) {
    material->unlit = true;
    material->color = {1, 0.2f, 0.2f, 1};
    camera->clear = CameraClear::Color;
    camera->clearColor = {0, 0, 0, 1};
    // The owner stands 20 m to the side, out of view; joint 1 can carry the whole mesh back to the middle.
    MeshData data = MeshShapes::Sphere(0.6f, Vec4(1));
    data.joints.assign(data.positions.size(), glm::u16vec4(1, 0, 0, 0));
    data.weights.assign(data.positions.size(), Vec4(1, 0, 0, 0));
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->joints.resize(2);
    GameObject& owner = scene.CreateObject("Monster");
    owner.SetPosition({20, 0, 0});
    auto& pose = owner.AddComponent<SkinPose>(skeleton);
    owner.CreateChild("Body").AddComponent<SkinnedMeshRenderer>(std::make_shared<const MeshData>(std::move(data)), material);

    Draw();
    EXPECT_EQ(renderer.Stats().instances, 0) << "at rest out of view: not submitted at all";
    pose.matrices[1] = glm::translate(Mat4(1), Vec3(-20, 0, 0));
    pose.MarkChanged();
    Image posed = Draw();
    EXPECT_EQ(renderer.Stats().instances, 1);
    EXPECT_GT(posed.PixelAt(90, 160)[0], 128) << "posed into view, it is drawn where the pose puts it";
}

}  // namespace

namespace {

/// 128 x 128: columns alternate opaque red and clear green (the green must never show).
ImagePtr StripedSprite() {
    auto image = std::make_shared<Image>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            uint8_t* p = image->PixelAt(x, y);
            const bool red = x % 2 == 0;
            p[0] = red ? 255 : 0, p[1] = red ? 0 : 255, p[2] = 0, p[3] = red ? 255 : 0;
        }
    image->Touch();
    image->referenceScale = true;
    return image;
}

}  // namespace

TEST_F(RenderFixture, ReferenceSpritesKeepHalfTheirTexelsOnASmallScreenWithoutBleedingClearColour) {
    // On this 180 x 320 screen the sprite is kept at 64 x 64, each texel half red, half clear: drawn 1:1 it is
    // half-covering red everywhere, with no green from the clear texels.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 at[4] = {{20, 20}, {84, 20}, {84, 84}, {20, 84}};
    UiDrawList ui;
    ui.AddQuad(StripedSprite(), at, uv, Vec4(1));
    camera->clear = CameraClear::Color;
    camera->clearColor = {0, 0, 0, 1};
    Image shot = Draw(&ui);
    for (int x : {30, 31, 50, 51}) {
        Vec3 c = At(shot, x, 319 - 50);
        EXPECT_NEAR(c.r, 128, 4) << x;
        EXPECT_LT(c.g, 3) << x;
    }

    // A glyph page keeps alpha alone and still draws white, tinted by the batch.
    auto page = std::make_shared<Image>(Image::AlphaOnly(64, 64, 255));
    UiDrawList text;
    text.AddQuad(page, at, uv, {0, 1, 0, 1});
    Vec3 tinted = At(Draw(&text), 50, 319 - 50);
    EXPECT_GT(tinted.g, 250);
    EXPECT_LT(tinted.r, 3);
}

TEST_F(RenderFixture, SpritePixelsAreFreedOnceUploadedAndReadBackForAnotherRenderer) {
    // A sprite named by its file: the texture holds its pixels after the first picture, and a renderer that
    // never uploaded it reads the file again, drawing the same.
    const auto file = std::filesystem::temp_directory_path() / "renderer-test-sprite.png";
    WritePng(*StripedSprite(), file);
    auto sprite = std::make_shared<Image>(LoadPng(file));
    sprite->referenceScale = true;
    sprite->reloadFrom = file.string();
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 at[4] = {{20, 20}, {84, 20}, {84, 84}, {20, 84}};
    UiDrawList ui;
    ui.AddQuad(sprite, at, uv, Vec4(1));
    camera->clear = CameraClear::Color;
    camera->clearColor = {0, 0, 0, 1};
    const Vec3 first = At(Draw(&ui), 50, 319 - 50);
    EXPECT_NEAR(first.r, 128, 4);
    EXPECT_TRUE(sprite->PixelsReleased());
    EXPECT_TRUE(sprite->Pixels().empty());
    EXPECT_EQ(sprite->Width(), 128) << "the size stays for layout";
    EXPECT_NEAR(At(Draw(&ui), 50, 319 - 50).r, 128, 4) << "drawn again from the texture";

    Renderer second(display);
    second.Draw(world, &ui);
    Image shot;
    display.ReadPixels(shot);
    EXPECT_EQ(At(shot, 50, 319 - 50), first);

    // An image with no file keeps its pixels: it may be drawn into again.
    auto drawn = StripedSprite();
    UiDrawList other;
    other.AddQuad(drawn, at, uv, Vec4(1));
    Draw(&other);
    EXPECT_FALSE(drawn->PixelsReleased());
    EXPECT_EQ(drawn->Pixels().size(), size_t(128) * 128 * 4);
    std::filesystem::remove(file);
}

TEST_F(RenderFixture, IdleImagesThatStillHoldTheirPixelsGoBeforeThoseThatWouldBeReadAgain) {
    // A popup's large sprite, drawn once and idle since: over the budget for idle textures, the images that can
    // go up again from their own pixels are let go first, not the one whose file would be decoded again.
    const auto file = std::filesystem::temp_directory_path() / "renderer-test-idle-sprite.png";
    WritePng(*StripedSprite(), file);
    auto sprite = std::make_shared<Image>(LoadPng(file));
    sprite->reloadFrom = file.string();
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 at[4] = {{20, 20}, {84, 20}, {84, 84}, {20, 84}};
    camera->clear = CameraClear::Color;
    camera->clearColor = {0, 0, 0, 1};
    UiDrawList popup;
    popup.AddQuad(sprite, at, uv, Vec4(1));
    const Vec3 first = At(Draw(&popup), 50, 319 - 50);
    ASSERT_TRUE(sprite->PixelsReleased());

    std::vector<ImagePtr> held;  // three images of 4 MiB that keep their pixels, used after the sprite
    UiDrawList others;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_shared<Image>(1024, 1024));
        others.AddQuad(held.back(), at, uv, Vec4(1));
    }
    Draw(&others);
    for (int picture = 0; picture < 6; ++picture) Draw();  // all idle now, 12 MiB and more of them

    std::filesystem::remove(file);  // were its texture let go, the sprite could not come back
    Image again;
    ASSERT_NO_THROW(again = Draw(&popup));
    EXPECT_EQ(At(again, 50, 319 - 50), first);
}

TEST_F(RenderFixture, WhatEachLevelUploadedDoesNotPileUpOnTheCardWhileItsOwnersKeepItAlive) {
    // Like the game's model caches and pools: every level's meshes and images stay alive after the level, on
    // objects switched off. Their GPU copies must not add up level after level.
    material->color = {1, 0.4f, 0.2f, 1};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 at[4] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    std::vector<MeshPtr> kept;
    std::vector<ImagePtr> images;
    std::vector<GameObject*> levels;
    RenderResidency most;
    size_t allMeshBytes = 0, allTextureBytes = 0;
    for (int level = 0; level < 16; ++level) {
        kept.push_back(std::make_shared<const MeshData>(MeshShapes::Sphere(1, Vec4(1), 192, 120)));
        auto image = std::make_shared<Image>(1024, 1024);
        std::fill(image->MutablePixels().begin(), image->MutablePixels().end(), uint8_t(200));
        images.push_back(image);
        levels.push_back(&Add(kept.back(), {0, 0, 0}).Owner());
        UiDrawList ui;
        ui.AddQuad(images.back(), at, uv, Vec4(1));
        for (int picture = 0; picture < 5; ++picture) Draw(&ui);
        const RenderResidency now = renderer.Residency();
        if (level == 0) allMeshBytes = now.meshBytes, allTextureBytes = now.textureBytes;
        most.meshBytes = std::max(most.meshBytes, now.meshBytes);
        most.textureBytes = std::max(most.textureBytes, now.textureBytes);
        levels.back()->SetActive(false);
    }
    // Keeping every level's copies would come to sixteen times the first level's.
    EXPECT_LT(most.meshBytes, allMeshBytes * 8) << "mesh copies pile up";
    EXPECT_LT(most.textureBytes, allTextureBytes * 8) << "textures pile up";
    EXPECT_LT(renderer.Residency().meshes, 16);

    // A mesh whose copy was let go draws as before when its object comes back.
    levels.front()->SetActive(true);
    Image image = Draw();
    EXPECT_GT(At(image, 90, 160).r, 150);
    EXPECT_GT(At(image, 90, 160).r, At(image, 90, 160).b + 40);
}

TEST_F(RenderFixture, MeshesAskedAheadGoUpOverThePicturesBeforeTheyShowAndStayUntilDrawn) {
    // A row of switched-off objects, like the walls that rise at the end of a battle: asked ahead, their
    // meshes go up a picture's share at a time while nothing shows them, and are not let go as idle.
    GameObject& row = scene.CreateObject("Row");
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < 6; ++i) {
        meshes.push_back(std::make_shared<const MeshData>(MeshShapes::Sphere(0.3f, Vec4(1), 96, 48)));  // ~9k triangles
        GameObject& o = scene.CreateObject("Wall");
        o.SetParent(&row);
        o.SetPosition({float(i) - 2.5f, 0, 0});
        o.AddComponent<MeshRenderer>(meshes.back(), material);
    }
    row.SetActive(false);
    Draw();
    const int before = renderer.Residency().meshes;
    MeshRenderer::UploadAhead(row);
    Draw();
    const int afterOne = renderer.Residency().meshes;
    EXPECT_GT(afterOne, before);
    EXPECT_LT(afterOne, before + 6) << "a picture uploads only its share";
    for (int picture = 0; picture < 40; ++picture) Draw();
    EXPECT_EQ(renderer.Residency().meshes, before + 6) << "every mesh asked ahead is up, and kept while unseen";

    // Shown, they draw from the copies already up; freed, their copies go.
    row.SetActive(true);
    Draw();
    EXPECT_GT(renderer.Stats().triangles, 1000);
    EXPECT_EQ(renderer.Residency().meshes, before + 6);
    row.Destroy();
    Draw();  // the row goes at the end of this tick
    meshes.clear();
    DetailLevels::Shared().WaitIdle();  // the worker lets go of a mesh it was making copies of
    for (int picture = 0; picture < 8; ++picture) Draw();
    EXPECT_EQ(renderer.Residency().meshes, before);
}

TEST_F(RenderFixture, AsksAheadThatNothingTakesAreBounded) {
    // A run that draws nothing never takes them: past the bound the oldest are forgotten, not piled up.
    GameObject& row = scene.CreateObject("Row");
    MeshPtr mesh = SphereMesh();
    for (int i = 0; i < 8; ++i) {
        GameObject& o = scene.CreateObject("Part");
        o.SetParent(&row);
        o.AddComponent<MeshRenderer>(mesh, material);
    }
    for (size_t asks = 0; asks < MeshRenderer::kUploadsAheadWaiting / 8 + 20; ++asks) MeshRenderer::UploadAhead(row);
    size_t waiting = 0;
    while (MeshRenderer::NextUploadAhead()) ++waiting;
    EXPECT_EQ(waiting, MeshRenderer::kUploadsAheadWaiting);
}

TEST_F(RenderFixture, ProgramsMadeAfterThePictureLetTheCompilerGoDrawTheSame) {
    // Each picture that made programs lets the compiler go at its end; a renderer made afterwards builds
    // every program anew through a compiler made again, and must draw what the first drew.
    Add(SphereMesh(), {0, 0, 0});
    const Image first = Draw();
    Renderer second(display);
    second.Draw(world, nullptr);
    Image shot;
    display.ReadPixels(shot);
    EXPECT_TRUE(shot.Pixels() == first.Pixels());
    EXPECT_EQ(second.Residency().programs, renderer.Residency().programs);
}
