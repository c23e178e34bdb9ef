// The mode choice of a test build: it fixes the mode once, clears every saved value, and keeps its
// clear-progress button to when there is a player state to clear.
#include "engine/preferences/PreferencesStore.h"
#include "game/devtools/DebugLayout.h"
#include "game/devtools/DevPopup.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/core/App.h"
#include "tests/game/foundation/ShotFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Game::test::devtools {
namespace {

struct DevPopupTest : foundation::ShotFixture {
    void SetUp() override {
        ShotFixture::SetUp();
        App::ResetForNewProcess();
        std::filesystem::remove_all(folder);
        store = std::make_unique<qv::PreferencesStore>(folder);
        popup = &BuildDevPopup(world.ActiveScene(), nullptr, UiKit::Sprites(), store.get());
    }
    void TearDown() override {
        App::ResetForNewProcess();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    TextButton& ButtonNamed(const char* name) { return *popup->Owner().Find("SafeArea/Fit/Content/" + std::string(name))->GetComponent<TextButton>(); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("qv-devpopup-{}", ::getpid());
    std::unique_ptr<qv::PreferencesStore> store;
    DevPopup* popup = nullptr;
};

TEST_F(DevPopupTest, AModeButtonFixesTheModeAndClosesThePopup) {
    qv::RoutineHandle shown = world.Routines().Start(popup->ShowAsync());
    world.Tick();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(shown.IsRunning());
    ButtonNamed("PreProduction").Clicked().Invoke();
    EXPECT_TRUE(App::IsPreProductionVersion());
    EXPECT_TRUE(App::IsConsoleAvailable());
    EXPECT_FALSE(App::IsDevVersion());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    world.Tick();
    EXPECT_FALSE(shown.IsRunning());
    // The mode is fixed for the run.
    EXPECT_THROW(popup->ChooseMode(App::Mode::Development), std::logic_error);
}

TEST_F(DevPopupTest, ClearProgressRemovesEverySavedValueAndThenDisablesItself) {
    store->SetString("PlayerState", "{}");
    store->SetString("MonstersState", "{}");
    store->SetInt("UpgradeTutorial", 1);
    store->Save();
    world.Routines().Start(popup->ShowAsync());
    world.Tick();
    TextButton& clear = ButtonNamed("ClearProgress");
    EXPECT_TRUE(clear.IsEnabled());
    Shoot("dev-popup.png");
    clear.Clicked().Invoke();
    EXPECT_EQ(store->KeyCount(), 0u);
    EXPECT_FALSE(clear.IsEnabled());
    EXPECT_TRUE(popup->Owner().ActiveSelf());  // only a mode closes it
    store.reset();
    EXPECT_EQ(qv::PreferencesStore(folder).KeyCount(), 0u);  // written to the disk at once
}

}  // namespace
}  // namespace Game::test::devtools
