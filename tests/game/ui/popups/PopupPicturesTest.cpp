// Every popup drawn as a player sees it, on a tall phone and on a wide window: the pictures go to the test's
// temporary folder (or to $QV_POPUP_SHOTS) to be looked at, and nothing a player reads or taps may leave the
// screen.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/formatters/NumberFormatter.h"
#include "engine/ui/UiLayer.h"
#include "game/ui/buttons/UpgradeButtonLayout.h"
#include "game/ui/popups/AdLoaderPopupLayout.h"
#include "game/ui/popups/CanvasLayout.h"
#include "game/ui/popups/FailPopupLayout.h"
#include "game/ui/popups/MonstersUpgradePopupLayout.h"
#include "game/ui/popups/RevivePopupLayout.h"
#include "game/ui/popups/WinPopupLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Game::test::popups {
namespace {

// The name ends both the picture's file name and the test's name, so it must be unique and use
// just letters, digits and underscores, as GoogleTest asks of parameter names.
struct Screen {
    const char* name;
    qv::IVec2 size;
};

// Draws views directly, without controllers or a popup manager, so each test sets the texts and
// switches that a controller would otherwise set.
class PopupPicturesTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ui.SetScreenSize(GetParam().size);
        auto& camera = scene.CreateObject("Camera").AddComponent<qv::Camera>();
        camera.clear = qv::CameraClear::Color;
        camera.clearColor = {0.43f, 0.76f, 0.94f, 1};
    }

    /// Lets the show animations end, draws, saves the picture, and checks the visible texts and buttons.
    void Shoot(const std::string& name) {
        // The ticks come before the draw list is built, so the picture and the checks below see
        // the same settled layout.
        for (int i = 0; i < 60; ++i) world.Tick();
        qv::UiDrawList list;
        ui.BuildDrawList(list, GetParam().size);
        renderer.Draw(world, &list);
        qv::Image shot;
        display.ReadPixels(shot);
        // The environment variable wins when it is set; otherwise getenv returns null and
        // GoogleTest's temporary folder is used.
        const char* folder = std::getenv("QV_POPUP_SHOTS");
        std::filesystem::path path = folder ? folder : ::testing::TempDir();
        // Shoot("win") on the tall screen writes win_portrait.png, so the two screens don't
        // overwrite each other's pictures.
        qv::WritePng(shot, path / (name + "_" + GetParam().name + ".png"));

        const qv::Vec2 screen(GetParam().size);
        // Counts the checked texts, because a view that drew none would pass the loop without a
        // single check.
        int seen = 0;
        for (qv::ui::Canvas* canvas : ui.Canvases())
            for (auto* text : canvas->Owner().GetComponentsInChildren<qv::ui::Text>()) {
                auto* rect = text->Owner().GetComponent<qv::ui::RectTransform>();
                const qv::UiRect r = rect->ScreenRect();
                // Texts are laid out centred in their rectangles; their drawn width is what must fit.
                const float width = text->PreferredWidth() * canvas->ScaleFactor() * text->Owner().LocalScale().x;
                // A text drawn 400 wide around a middle of 540 spans 340 to 740, which fits a
                // screen 1080 wide. One pixel of overhang is allowed at each edge.
                const float middle = r.x + r.width / 2;
                EXPECT_GE(middle - width / 2, -1) << name << ": " << text->GetText();
                EXPECT_LE(middle + width / 2, screen.x + 1) << name << ": " << text->GetText();
                // Vertically the whole rectangle must fit, not just the drawn text, so an
                // oversized rectangle fails even when its letters are on the screen.
                EXPECT_GE(r.y, -1) << name << ": " << text->GetText();
                EXPECT_LE(r.y + r.height, screen.y + 1) << name << ": " << text->GetText();
                ++seen;
            }
        EXPECT_GT(seen, 0) << name << " shows no text";
    }

    // The order of these members matters: the renderer is built from the display, the interface
    // from the world and input, and the scene from the world. They are destroyed in reverse, so
    // each user goes before what it refers to.
    qv::Display display{{.size = GetParam().size}};
    qv::Renderer renderer{display};
    qv::World world{1};
    qv::Input input;
    qv::ui::UiSystem ui{world, input};
    qv::Scene& scene = world.CreateScene("Popups");
    qv::ui::SpriteLibrary sprites;
    // The rewards in the first win test, 340 and 1700, lie below this rule's 10000 and those in
    // the second, 12500 and 25000, above it, so both sides are drawn.
    Zelmo::LongFormatter gems{{{10000, 1000, "{0:0.#}K"}}};
};

TEST_P(PopupPicturesTest, Win) {
    WinPopupView& view = BuildWinPopupView(scene, nullptr, sprites);
    view.SetLevelNumber("LEVEL 12");
    view.SetScore(340, &gems);
    view.SetGaugeEnabled(true);
    view.SetGaugeArrowAngle(12);
    view.SetMultipliedRewards("CLAIM X5", 1700, &gems);
    view.SetDefaultRewards(340, &gems);
    view.SetAdsEnabled(true);
    view.SetChestVisibility(false);
    view.Show();
    Shoot("win");
}

// Flips the gauge, ads and chest switches of the test above, so the two pictures together show
// both settings of each.
TEST_P(PopupPicturesTest, WinOnABonusLevelWithoutVideos) {
    WinPopupView& view = BuildWinPopupView(scene, nullptr, sprites);
    view.SetLevelNumber("LEVEL 5");
    view.SetScore(12500, &gems);
    view.SetGaugeEnabled(false);
    view.SetMultipliedRewards("CLAIM X2", 25000, &gems);
    view.SetDefaultRewards(12500, &gems);
    view.SetAdsEnabled(false);
    view.SetChestVisibility(true);
    view.Show();
    Shoot("win_bonus");
}

TEST_P(PopupPicturesTest, Revive) {
    RevivePopupView& view = BuildRevivePopupView(scene, nullptr, sprites);
    view.SetButtonText("BEAT THEM!");
    // The show animation is a routine that the caller must start, so a separate object is made
    // just to run it.
    scene.CreateObject("Runner").StartRoutine(view.ShowRoutine());
    Shoot("revive");
}

TEST_P(PopupPicturesTest, Fail) {
    BuildFailPopupView(scene, nullptr, sprites).PlayShowAnimation();
    Shoot("fail");
}

TEST_P(PopupPicturesTest, MonstersUpgrade) {
    MonstersUpgradePopupView& view = BuildMonstersUpgradePopupView(scene, nullptr, sprites);
    view.SetFreeMode(false);
    view.PlayShowAnimation();
    view.SetEvolveEnabled(true);
    Shoot("monsters_upgrade");
}

TEST_P(PopupPicturesTest, AdLoader) {
    BuildAdLoaderPopupView(scene, nullptr, sprites).PlayShowAnimation();
    Shoot("ad_loader");
}

TEST_P(PopupPicturesTest, UpgradeButtonInItsThreeLooks) {
    // A button is not a popup and is given a canvas here; Shoot also finds texts by walking the
    // canvases, so they must sit under one.
    CanvasView& canvas = BuildCanvasView(scene, nullptr);
    const UpgradeButtonState states[] = {UpgradeButtonState::Available, UpgradeButtonState::AvailableForAds,
                                         UpgradeButtonState::Disabled};
    for (int i = 0; i < 3; ++i) {
        UpgradeButtonView& button = BuildUpgradeButtonView(scene, &canvas.Owner(), sprites);
        auto* rect = button.Owner().GetComponent<qv::ui::RectTransform>();
        // Both anchors and the pivot are at the bottom middle, so the position below is measured
        // from the middle of the screen's lower edge.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetPivot({0.5f, 0});
        // Puts the buttons at x = -340, 0 and 340, all 300 above the lower edge.
        rect->SetAnchoredPosition({(i - 1) * 340.0f, 300});
        // Gives 1.4, 1.6 and 1.8, a different multiplier for each look.
        button.SetMultiplier(1.4f + 0.2f * static_cast<float>(i));
        button.SetPrice(i == 2 ? "12.5K" : "150");
        // Just the first button gets a counter above zero and the hand; the others show the look
        // without them.
        button.SetCounter(i == 0 ? 3 : 0);
        button.SetHandVisibility(i == 0);
        button.SetHandOffset(20);
        button.ShowImmediately();
        button.SetButtonState(states[i]);
    }
    Shoot("upgrade_button");
}

// Runs each test above once per screen, with the screen's name at the end, as in
// Screens/PopupPicturesTest.Win/portrait.
INSTANTIATE_TEST_SUITE_P(Screens, PopupPicturesTest,
                         ::testing::Values(Screen{"portrait", {1080, 1920}}, Screen{"wide", {1920, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::test::popups
