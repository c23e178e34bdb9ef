#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

constexpr IVec2 kSize{180, 320};

/// A black unlit box turned 30 degrees on a white background in the upper half of the picture, and a solid
/// interface square with straight edges in the lower half.
struct EdgeScene {
    explicit EdgeScene(EdgeSmoothing smoothing)
        : display({.size = kSize, .smoothing = smoothing}), renderer(display), world(3), scene(world.CreateScene("Edges")) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.SetPosition({0, 0, -6});
        Camera& camera = cam.AddComponent<Camera>();
        camera.clear = CameraClear::Color;
        camera.clearColor = {1, 1, 1, 1};
        auto material = std::make_shared<Material>();
        material->name = "black";
        material->unlit = true;
        material->color = {0, 0, 0, 1};
        GameObject& box = scene.CreateObject("Box");
        box.SetPosition({0, 1.2f, 0});
        box.SetEulerAngles({0, 0, 30});
        box.AddComponent<MeshRenderer>(std::make_shared<const MeshData>(MeshShapes::Box({0.8f, 0.8f, 0.8f}, Vec4(1))),
                                       material);
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const Vec2 corners[4] = {{60, 20}, {120, 20}, {120, 80}, {60, 80}};
        ui.AddQuad(nullptr, corners, uv, {0, 0, 0, 1});
    }

    Image Draw() {
        world.Tick();
        renderer.Draw(world, &ui);
        Image image;
        display.ReadPixels(image);
        return image;
    }

    Display display;
    Renderer renderer;
    World world;
    Scene& scene;
    UiDrawList ui;
};

/// Pixels in rows [top, bottom) that are neither near black nor near white: the blended ones.
int Blended(const Image& image, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const int v = image.PixelAt(x, y)[1];
            if (v > 30 && v < 225) ++count;
        }
    return count;
}

TEST(EdgeSmoothing, TheDeviceDecidesAndAForcedChoiceIsKept) {
    {
        Display display({.size = kSize});
        if (display.SoftwareRasteriser()) {
            EXPECT_EQ(display.Smoothing(), EdgeSmoothing::EdgePass);
            EXPECT_LE(display.Samples(), 1);
        } else {
            EXPECT_EQ(display.Smoothing(), display.Samples() > 1 ? EdgeSmoothing::Multisample : EdgeSmoothing::None);
        }
    }
    for (EdgeSmoothing forced : {EdgeSmoothing::EdgePass, EdgeSmoothing::None}) {
        Display display({.size = kSize, .smoothing = forced});
        EXPECT_EQ(display.Smoothing(), forced);
        EXPECT_LE(display.Samples(), 1);
    }
    Display multisampled({.size = kSize, .smoothing = EdgeSmoothing::Multisample});
    EXPECT_EQ(multisampled.Smoothing(), multisampled.Samples() > 1 ? EdgeSmoothing::Multisample : EdgeSmoothing::None);
}

TEST(EdgeSmoothing, ThePassBlendsTheWorldsEdgesAndLeavesTheInterfaceCrisp) {
    // The box's edges are in the upper 200 rows; the interface square is in rows 240 to 300 (from the top).
    int hardEdges = 0;
    {
        EdgeScene hard(EdgeSmoothing::None);
        Image picture = hard.Draw();
        hardEdges = Blended(picture, 0, 200);
        EXPECT_EQ(picture.PixelAt(90, 270)[1], 0);  // the square is drawn
    }
    EdgeScene smooth(EdgeSmoothing::EdgePass);
    Image picture = smooth.Draw();
    EXPECT_GT(Blended(picture, 0, 200), hardEdges + 100);
    EXPECT_EQ(Blended(picture, 200, kSize.y), 0);
    EXPECT_EQ(picture.PixelAt(90, 270)[1], 0);
    EXPECT_EQ(picture.PixelAt(90, 120)[1], 0);  // the box's middle keeps its colour
    EXPECT_EQ(picture.PixelAt(5, 5)[1], 255);   // and so does the background

    // A second read gives the same picture: the pass ran once, over the world alone.
    Image again;
    smooth.display.ReadPixels(again);
    EXPECT_EQ(again.Pixels(), picture.Pixels());
}

}  // namespace

namespace {

std::shared_ptr<Material> Unlit(const char* name, Vec4 color) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->unlit = true;
    material->color = color;
    return material;
}

}  // namespace

TEST(EdgeSmoothing, InterfaceModelsTestDepthAmongThemselvesAndNotAgainstTheWorld) {
    // Behind the edge pass the interface's models use the depth the world was drawn with, cleared for them: a
    // model behind the world's box still shows in front of it, and of two models the nearer covers the other
    // whichever is drawn first. Drawn twice, so that the second picture starts from what the first left.
    Display display({.size = kSize, .smoothing = EdgeSmoothing::EdgePass});
    ASSERT_EQ(display.Smoothing(), EdgeSmoothing::EdgePass);
    Renderer renderer(display);
    World world(3);
    Scene& scene = world.CreateScene("Models");
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetPosition({0, 0, -6});
    Camera& camera = cam.AddComponent<Camera>();
    camera.clear = CameraClear::Color;
    camera.clearColor = {1, 1, 1, 1};
    auto box = [&](const char* name, Vec3 at, float side, Vec4 color) -> GameObject& {
        GameObject& object = scene.CreateObject(name);
        object.SetPosition(at);
        object.AddComponent<MeshRenderer>(std::make_shared<const MeshData>(MeshShapes::Box(Vec3(side), Vec4(1))),
                                          Unlit(name, color));
        return object;
    };
    box("World", {0, 0, 0}, 2.5f, {0, 0, 0, 1});
    GameObject& far = box("Far", {0, 0, 3}, 1.0f, {0, 1, 0, 1});
    GameObject& near = box("Near", {0.5f, 0, 2}, 1.0f, {1, 0, 0, 1});
    UiDrawList ui;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 corner[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ui.AddQuad(nullptr, corner, uv, {0, 0, 1, 1});  // the models are drawn over this batch
    ui.models.push_back({&near, 1});
    ui.models.push_back({&far, 1});
    for (int picture = 0; picture < 2; ++picture) {
        world.Tick();
        renderer.Draw(world, &ui);
        Image image;
        display.ReadPixels(image);
        const int cx = kSize.x / 2, cy = kSize.y / 2;
        const uint8_t* middle = image.PixelAt(cx, cy);        // both models: the nearer, red
        EXPECT_GT(middle[0], 200) << "picture " << picture;
        EXPECT_LT(middle[1], 60) << "picture " << picture;
        const uint8_t* left = image.PixelAt(cx - 36, cy);     // the far model alone, over the world's box
        EXPECT_LT(left[0], 60) << "picture " << picture;
        EXPECT_GT(left[1], 200) << "picture " << picture;
        const uint8_t* aside = image.PixelAt(cx - 70, cy);    // the world's box
        EXPECT_LT(aside[0] + aside[1] + aside[2], 90) << "picture " << picture;
    }
}
