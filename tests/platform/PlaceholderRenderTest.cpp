// The placeholders drawn through the renderer: a video card over a board in the scene, and the banner strip.
// Pictures go to the test's temporary folder (or $QV_SERVICES_SHOT, a folder) so they can be looked at.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/platform/ServicesFixture.h"

#include <cstdlib>
#include <cstring>

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

namespace {
struct PlaceholderRenderTest : ServicesTest {
    Input input;
    ui::UiSystem ui{world, input};
};
}  // namespace

TEST_F(PlaceholderRenderTest, VideoCardBannerAndBoardAreDrawnAndLabelled) {
    const IVec2 screen{540, 960};
    Display display({.size = screen});
    Renderer renderer(display);
    ui.SetScreenSize(screen);
    auto& cam = world.CreateObject("Camera").AddComponent<Camera>();
    cam.clear = CameraClear::Color;
    cam.clearColor = {0.45f, 0.75f, 0.95f, 1};
    cam.Owner().SetPosition({0, 0, -4});
    cam.Owner().LookAt({0, 0, 0});

    auto& s = Start(R"({"ads": {"initializeDelaySeconds": 0}, "boards": {"deliverSeconds": 0}})");
    auto& level = world.CreateObject("Level");
    s.Boards().Gadsme().CreateBoard(level, 1.6f, 0.9f, {}).SetPosition({0, 0.6f, 0});
    s.Ads().ShowBanner("default");
    Ticks(3);

    const char* folder = std::getenv("QV_SERVICES_SHOT");
    const std::filesystem::path dir = folder ? folder : ::testing::TempDir();
    auto shoot = [&](const char* name) {
        UiDrawList list;
        ui.BuildDrawList(list, screen);
        renderer.Draw(world, &list);
        qv::Image shot;
        display.ReadPixels(shot);
        WritePng(shot, dir / name);
        return shot;
    };
    qv::Image plain = shoot("services_board_banner.png");
    auto px = [](const qv::Image& img, int x, int y) {
        const uint8_t* p = img.PixelAt(x, y);
        return Vec3(p[0], p[1], p[2]);
    };
    // The board's plum face sits above the middle; the banner strip darkens the bottom rows.
    Vec3 board = px(plain, 270, 300);
    EXPECT_GT(board.r, board.g + 30);
    Vec3 strip = px(plain, 20, screen.y - 10);
    EXPECT_LT(strip.b, 120);

    s.Ads().ShowRewarded("FreeUpgrade", {});
    Ticks(3);
    qv::Image card = shoot("services_video_card.png");
    // The scrim covers the sky at the top of the screen.
    EXPECT_LT(px(card, 20, 20).b, 80);
}

TEST_F(PlaceholderRenderTest, AnAudioAdvertisementsStripHidesTheBannersLabel) {
    const IVec2 screen{540, 960};
    Display display({.size = screen});
    Renderer renderer(display);
    ui.SetScreenSize(screen);
    auto& cam = world.CreateObject("Camera").AddComponent<Camera>();
    cam.clear = CameraClear::Color;
    cam.clearColor = {0.45f, 0.75f, 0.95f, 1};

    auto& s = Start(R"({"ads": {"initializeDelaySeconds": 0}})");
    auto shoot = [&] {
        UiDrawList list;
        ui.BuildDrawList(list, screen);
        renderer.Draw(world, &list);
        qv::Image shot;
        display.ReadPixels(shot);
        return shot;
    };
    s.Ads().ShowBanner("default");
    Ticks(3);
    s.AudioAdvertising().PlaySkippable(false, 5);
    Ticks(3);
    const qv::Image both = shoot();
    s.Ads().HideBanner();
    Ticks(3);
    const qv::Image alone = shoot();
    // The strips lie on one another: the banner's label must not show through the audio strip's face.
    int differing = 0;
    for (int y = screen.y - 60; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x)
            if (std::memcmp(both.PixelAt(x, y), alone.PixelAt(x, y), 3) != 0) ++differing;
    EXPECT_EQ(differing, 0);
}
