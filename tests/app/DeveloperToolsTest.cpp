// The developer tools as the game composes them, by the build's mode: which exist, and that an editor run's
// seeded progress stays out of the player's save.
#include "app/GameContext.h"
#include "app/GameHost.h"
#include "engine/core/ProcessState.h"
#include "engine/preferences/PreferencesStore.h"
#include "framework/core/MvcContainer.h"
#include "game/devtools/CreativeTextView.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugPanelView.h"
#include "game/devtools/DebugSettings.h"
#include "game/devtools/FpsCounterView.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MonstersService.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace qv::test {
namespace {

// Starts the game in a chosen mode and takes it down again, as often as a test likes, on one save
// folder. The process id and the test's name keep that folder apart from those of other tests and
// of runs side by side.
struct DeveloperToolsTest : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   fmt::format("qv-devtools-{}-{}", ::getpid(),
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are initialised in the order they are declared, so folder has to stay above env,
    // whose initialiser reads it.
    GameEnvironment env = [this] {
        std::filesystem::remove_all(folder);
        GameEnvironment e;
        e.clock = WallClock::Manual(*WallClock::ParseIso("2027-01-31T18:00"));
        e.saveFolder = folder;
        return e;
    }();
    std::unique_ptr<GameSession> session;
    std::unique_ptr<GameHost> host;

    void TearDown() override {
        Stop();
        std::filesystem::remove_all(folder);
    }
    /// Ends the game, keeping its save folder.
    void Stop() {
        // Without a session there is nothing to end, so Stop may be called twice: by a test and
        // then by TearDown.
        if (session) {
            if (auto* scene = session->GetWorld().FindScene("Main")) session->GetWorld().UnloadScene(*scene);
            session->GetWorld().Tick();
        }
        // The host was built on the session by reference, so it goes first.
        host.reset();
        session.reset();
    }

    Game::GameContext& Start(BuildMode mode, bool editor) {
        // Mode and editor flag must be in env before the session is built from it.
        env.mode = mode;
        env.editor = editor;
        ProcessState::ResetAll(env.seed);
        session = std::make_unique<GameSession>(env, IVec2{540, 960}, nullptr);
        host = std::make_unique<GameHost>(*session);
        session->GetWorld().LoadScene("Main", host->MainScene());
        // Context() can still be null in the first ticks, hence the check before IsInitialized.
        // The loop ends as soon as the context is ready, or gives up after 30 ticks.
        for (int i = 0; i < 30 && !(host->Context() && host->Context()->IsInitialized()); ++i) session->Tick();
        EXPECT_TRUE(host->Context() && host->Context()->IsInitialized());
        return *host->Context();
    }
    template <class T>
    bool Bound(Game::GameContext& context) {
        return context.Container().HasBinding(typeid(T));
    }
    // Looks for a live component in the scene, where Bound only asks the container; false too when
    // no "Main" scene is loaded.
    template <class T>
    bool InScene() {
        auto* scene = session->GetWorld().FindScene("Main");
        return scene && scene->FindComponent<T>(true);
    }
};

TEST_F(DeveloperToolsTest, EachModeHasItsTools) {
    struct Case {
        BuildMode mode;
        bool console, panel;
    };
    // The panel flag stands for three tools that come and go together: the panel, the frame
    // counter and the creative text. Preproduction is the row that tells them from the console.
    for (Case c : {Case{BuildMode::Development, true, true}, {BuildMode::DevelopmentNoAds, true, true},
                   {BuildMode::Preproduction, true, false}, {BuildMode::Production, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& context = Start(c.mode, false);
        EXPECT_EQ(Bound<Game::DebugConsoleView>(context), c.console);
        EXPECT_EQ(Bound<Game::DebugPanelView>(context), c.panel);
        EXPECT_EQ(Bound<Game::FpsCounterView>(context), c.panel);
        EXPECT_EQ(Bound<Game::CreativeTextView>(context), c.panel);
        // What a build does not bind, its scene does not hold either.
        EXPECT_EQ(InScene<Game::DebugConsoleView>(), c.console);
        EXPECT_EQ(InScene<Game::DebugPanelView>(), c.panel);
        // Empties the folder so the next mode starts without the last one's save. GoogleTest calls
        // TearDown once more after the loop, which then finds no session and no folder.
        TearDown();
        Zelmo::MvcContainer::ResetCrossContext();
    }
}

TEST_F(DeveloperToolsTest, AnEditorRunSeedsAStoreOfItsOwnAndLeavesThePlayersSaveAlone) {
    std::string saved;
    size_t keys = 0;
    {
        // The player's progress, as a production run leaves it.
        auto& context = Start(BuildMode::Production, false);
        auto& model = context.GetInstance<Game::GameModel>();
        model.SetGemsCount(1234);
        saved = session->Preferences().GetString("PlayerState", "");
        // Guards the comparison at the end: two empty strings would be equal and prove nothing.
        ASSERT_NE(saved.find("1234"), std::string::npos);
        Stop();
        // Counted by a separate store after the game has ended, so the number is what reached the
        // disk. Stop, unlike TearDown, leaves the folder there to read.
        keys = PreferencesStore(folder).KeyCount();
    }
    auto& context = Start(BuildMode::Development, true);
    for (int i = 0; i < 120; ++i) session->Tick();
    auto& model = context.GetInstance<Game::GameModel>();
    const auto& debug = context.GetInstance<Game::DebugSettings>();
    EXPECT_EQ(model.GemsBalance, debug.GemsBalance);
    EXPECT_EQ(model.PowerLevel, debug.PowerLevel);
    EXPECT_EQ(model.BadgesUnlocked, debug.UnlockedBadges);
    auto& monsters = context.GetInstance<Game::MonstersService>();
    // With 5 unlocked and 2 owned, monsters 0 and 1 must be Owned and 2 to 4 Unlocked.
    for (int i = 0; i < debug.UnlockedMonsters; ++i) {
        const auto state = monsters.GetMonsterState(monsters.GetMonsterByIndex(i));
        EXPECT_EQ(state, i < debug.OwnedMonsters ? Game::MonsterProgressState::Owned : Game::MonsterProgressState::Unlocked) << i;
    }
    auto& hats = context.GetInstance<Game::SkinShopModel>();
    for (int i = 0; i < debug.UnlockedHats; ++i) {
        const auto state = hats.GetSkinState(Game::SkinType::Hat, Game::SkinRarity::Common, i);
        // Below OwnedHats the test only asks that a hat is not Locked; from OwnedHats on it must
        // be exactly Unlocked.
        EXPECT_NE(state, Game::SkinState::Locked) << i;
        if (i >= debug.OwnedHats) EXPECT_EQ(state, Game::SkinState::Unlocked) << i;
    }
    auto& characters = context.GetInstance<Game::CharactersModel>();
    for (int i = 0; i < debug.OwnedCharacters; ++i) EXPECT_TRUE(characters.IsSkinUnlocked(i)) << i;
    model.SetGemsCount(99);  // the run goes on saving
    // Even in an editor run the session's Preferences() reads the player's store, so the 99 gems
    // must not show up here.
    EXPECT_EQ(session->Preferences().GetString("PlayerState", ""), saved);
    EXPECT_EQ(session->Preferences().KeyCount(), keys);

    // The seeded store is its own file.
    PreferencesStore editor(folder / "editor");
    EXPECT_NE(editor.GetString("PlayerState", "").find("99"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
