#pragma once
// A world with input, interface and an offscreen display, to draw interface views and look at them.
// Pictures go to the test's temporary folder, or to $QV_SHOT_DIR when set.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Game::test::foundation {

struct ShotFixture : ::testing::Test {
    static constexpr qv::IVec2 kScreen{540, 960};

    void SetUp() override {
        ui.SetScreenSize(kScreen);
        camera = &world.CreateObject("Camera").AddComponent<qv::Camera>();
        camera->clear = qv::CameraClear::Color;
        camera->clearColor = {0.45f, 0.75f, 0.95f, 1};
    }

    /// Draws this tick and writes it as `name`; returns the picture.
    qv::Image Shoot(const char* name) {
        if (!display) {
            display = std::make_unique<qv::Display>(qv::DisplayOptions{.size = kScreen});
            renderer = std::make_unique<qv::Renderer>(*display);
        }
        qv::UiDrawList list;
        ui.BuildDrawList(list, kScreen);
        renderer->Draw(world, &list);
        qv::Image shot;
        display->ReadPixels(shot);
        const char* folder = std::getenv("QV_SHOT_DIR");
        qv::WritePng(shot, std::filesystem::path(folder ? folder : ::testing::TempDir()) / name);
        return shot;
    }
    static qv::Vec3 Pixel(const qv::Image& image, int x, int y) {
        const uint8_t* p = image.PixelAt(x, y);
        return {p[0], p[1], p[2]};
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    qv::World world{1};
    qv::Input input;
    qv::ui::UiSystem ui{world, input};
    qv::Camera* camera = nullptr;
    std::unique_ptr<qv::Display> display;
    std::unique_ptr<qv::Renderer> renderer;
};

}  // namespace Game::test::foundation
