/*
 * Gives a test a running session without the game itself. SetUp resets the process state, builds
 * the session from env with a callback that fills the opening scene, and ticks until the menu is
 * there. Tests then act on the session and read clicks; TearDown ends the session before its
 * folder is removed.
 */
#pragma once
// A session on a temporary save folder whose opening scene is a small menu: a "Play" button that counts its
// clicks, a disabled "Shop" button, a label and a hidden panel.
#include "app/GameSession.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace qv::test {

struct SessionTest : ::testing::Test {
    static constexpr IVec2 kScreen{540, 960};

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   fmt::format("qv-session-{}-{}", ::getpid(),
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Needs folder, so it has to be declared after it.
    GameEnvironment env = MakeEnv();
    int clicks = 0;
    std::unique_ptr<GameSession> session;

    GameEnvironment MakeEnv() {
        std::filesystem::remove_all(folder);
        GameEnvironment e;
        e.clock = WallClock::Manual(*WallClock::ParseIso("2027-01-31T18:00"));
        e.saveFolder = folder;
        e.seed = 5;
        return e;
    }

    // With anchors and pivot at the parent's bottom left, rect reads as plain position and size:
    // Play covers x 340 to 740 and y 800 to 1000.
    static GameObject& Element(GameObject& parent, const char* name, UiRect rect) {
        auto& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<ui::RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({rect.width, rect.height});
        rt.SetAnchoredPosition({rect.x, rect.y});
        return o;
    }

    void SetUp() override {
        ProcessState::ResetAll(env.seed);
        session = std::make_unique<GameSession>(env, kScreen, [this](Scene& scene) {
            auto& root = scene.CreateObject("Menu");
            root.AddComponent<ui::Canvas>();
            root.AddComponent<ui::RectTransform>();
            auto& play = Element(root, "Play", {340, 800, 400, 200});
            play.AddComponent<ui::Image>();
            // The handler refers to the fixture, which outlives the session because TearDown
            // resets that first.
            play.AddComponent<ui::Button>().onClick.Subscribe([this] { ++clicks; });
            auto& shop = Element(root, "Shop", {340, 400, 400, 200});
            shop.AddComponent<ui::Image>();
            shop.AddComponent<ui::Button>().SetInteractable(false);
            Element(root, "Title", {140, 1500, 800, 200}).AddComponent<ui::Text>().SetText("Quillavex");
            auto& panel = Element(root, "Panel", {0, 0, 1080, 300});
            panel.AddComponent<ui::Image>();
            panel.AddComponent<ui::Button>();
            // The panel has an image and a button like Play, so being inactive is what keeps it
            // out of the lists.
            panel.SetActive(false);
        });
        session->Tick();  // a load takes a tick
        session->Tick();
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(folder);
    }
};

}  // namespace qv::test
