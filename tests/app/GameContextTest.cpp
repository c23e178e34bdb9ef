// The root context composed over the real settings and local services, as the game starts it.
#include "app/GameContext.h"
#include "app/GameHost.h"
#include "engine/core/ProcessState.h"
#include "framework/popups/PopupsControllerData.h"
#include "game/foundation/core/App.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/foundation/settings/BonusPopupSettings.h"
#include "game/foundation/settings/ChestRoomSettings.h"
#include "game/foundation/settings/LiveAdsSettings.h"
#include "game/services/liveads/LiveAdsController.h"
#include "game/foundation/settings/TournamentSettings.h"
#include "game/foundation/settings/WordsSettings.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace qv::test {
namespace {

// Gives each test a session and a host that are built but not yet started. Between SetUp and Start
// a test may still change settings and remote values, because the context is composed only once
// Start loads the scene.
struct GameContextTest : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   fmt::format("qv-context-{}-{}", ::getpid(),
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    GameEnvironment env = [this] {
        std::filesystem::remove_all(folder);
        GameEnvironment e;
        e.clock = WallClock::Manual(*WallClock::ParseIso("2027-01-31T18:00"));
        e.saveFolder = folder;
        e.mode = BuildMode::Development;
        return e;
    }();
    std::unique_ptr<GameSession> session;
    std::unique_ptr<GameHost> host;

    void SetUp() override {
        // The shared random state is reset before the session is made, so each game begins from
        // env's seed.
        ProcessState::ResetAll(env.seed);
        session = std::make_unique<GameSession>(env, IVec2{540, 960}, nullptr);
        host = std::make_unique<GameHost>(*session);
    }
    void TearDown() override {
        // Uses the session without a null check: a test that calls TearDown itself has to call
        // SetUp afterwards, or the closing TearDown would have no session to work on.
        if (auto* scene = session->GetWorld().FindScene("Main")) session->GetWorld().UnloadScene(*scene);
        session->GetWorld().Tick();
        // The host refers to the session and must be gone before it.
        host.reset();
        session.reset();
        std::filesystem::remove_all(folder);
    }

    Game::GameContext& Start() {
        session->GetWorld().LoadScene("Main", host->MainScene());
        for (int i = 0; i < 30 && !(host->Context() && host->Context()->IsInitialized()); ++i) session->Tick();
        EXPECT_TRUE(host->Context() && host->Context()->IsInitialized());
        return *host->Context();
    }
};

TEST_F(GameContextTest, TheModelAndThePlayerStateAreOneObject) {
    auto& context = Start();
    // The cast moves to the base part of the model, so the two addresses match only when both
    // bindings give the same object. With two objects, a change made through one would not be seen
    // through the other.
    EXPECT_EQ(static_cast<Game::PlayerStateData*>(&context.GetInstance<Game::GameModel>()),
              &context.GetInstance<Game::PlayerStateData>());
}

TEST_F(GameContextTest, TheLevelsLoopSettingChoosesTheLevelsService) {
    host->Settings().Get<Game::LevelsSettings>().IsAdvancedLevelsLoop = true;
    auto& context = Start();
    // The cast yields null for a service of another class, so this checks the type really made
    // behind the interface.
    EXPECT_NE(dynamic_cast<Game::AdvancedLevelsService*>(&context.GetInstance<Game::ILevelsService>()), nullptr);
}

TEST_F(GameContextTest, TheRemoteInWorldAdsValueSetsTheModeAndBuildsThatNetworksBoard) {
    // A production build reads the remote values before it composes the game.
    env.mode = BuildMode::Production;
    struct Case {
        const char* remote;
        Game::LiveAdsMode mode;
        const char* board;
    };
    for (Case c : {Case{"1", Game::LiveAdsMode::Adverty, "LiveAdsAdvertyBoard"},
                   Case{"2", Game::LiveAdsMode::Anzu, "LiveAdsAnzuBoard"},
                   Case{"3", Game::LiveAdsMode::Gadsme, "LiveAdsGadsmeBoard"}}) {
        SCOPED_TRACE(c.remote);
        // The fixture's own SetUp ran while env still said Development, so even the first round
        // needs a new session to run as Production.
        TearDown();
        SetUp();
        // Set after SetUp and before Start, in time for the context to read it.
        env.services.Set("remote.InGameAds", c.remote);
        auto& context = Start();
        EXPECT_EQ(host->Settings().Get<Game::LiveAdsSettings>().Mode, c.mode);
        for (int i = 0; i < 10; ++i) session->Tick();  // the saved state loads, and the board is made
        Game::LiveAdsController* boards = nullptr;
        // Only the root controller's direct children are searched; the pointer stays null if none
        // is the ads controller.
        for (auto& child : context.RootController().Children())
            if (auto* found = dynamic_cast<Game::LiveAdsController*>(child.get())) boards = found;
        ASSERT_NE(boards, nullptr);
        ASSERT_NE(boards->View(), nullptr);
        // The mode alone would not show that the matching board was built; its object's name does.
        EXPECT_EQ(boards->View()->Owner().Name(), c.board);
    }
}

TEST_F(GameContextTest, AnUnknownRemoteInWorldAdsValueLeavesThemOff) {
    env.mode = BuildMode::Production;
    // Nothing has been started yet, so there is no scene to unload and these two can simply be
    // replaced to take up the Production mode.
    host.reset();
    session.reset();
    SetUp();
    // Starts from a mode that is on, so finding Disabled at the end proves that the context wrote
    // it.
    host->Settings().Get<Game::LiveAdsSettings>().Mode = Game::LiveAdsMode::Gadsme;
    env.services.Set("remote.InGameAds", "7");
    qv::LogCapture warnings(qv::LogLevel::Warning);
    Start();
    EXPECT_EQ(host->Settings().Get<Game::LiveAdsSettings>().Mode, Game::LiveAdsMode::Disabled);
}

TEST_F(GameContextTest, TheFeaturesSwitchesAreWrittenBeforeTheGameIsComposed) {
    struct Row {
        BuildMode mode;
        const char* remoteNoCooldown;
        bool cooldownDisabled;
    };
    // The first and third rows have the same remote value and differ only in mode: "0" keeps the
    // cooldown in production, while development disables it regardless.
    const Row rows[] = {
        {BuildMode::Production, "0", false},
        {BuildMode::Production, "1", true},
        {BuildMode::Development, "0", true},  // development builds read no remote values
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("mode {} remote {}", static_cast<int>(row.mode), row.remoteNoCooldown));
        TearDown();
        // Changed between TearDown and SetUp because the session is built from env there.
        env.mode = row.mode;
        SetUp();
        env.services.Set("remote.TournamentNoCooldown", row.remoteNoCooldown);
        // Authored the other way round, so that each value below was written by the context.
        auto& tournament = host->Settings().Get<Game::TournamentSettings>();
        tournament.IsEnabled = false;
        tournament.IsDebugMode = true;
        // For the first row, which expects false, this starts as true; a context that left the
        // field alone would fail in each row.
        tournament.IsCooldownDisabled = !row.cooldownDisabled;
        host->Settings().Get<Game::WordsSettings>().IsEnabled = false;
        host->Settings().Get<Game::ChestRoomSettings>().IsInterstitialEnabled = false;
        host->Settings().Get<Game::BonusPopupSettings>().IsAvailable = false;
        Start();
        // The reference taken before Start still points into the host's settings, so it shows what
        // the context wrote.
        EXPECT_TRUE(tournament.IsEnabled);
        EXPECT_FALSE(tournament.IsDebugMode);
        EXPECT_EQ(tournament.IsCooldownDisabled, row.cooldownDisabled);
        EXPECT_TRUE(host->Settings().Get<Game::WordsSettings>().IsEnabled);
        // Compared with App's own constant, not with the phone's system, which is what the bonus
        // popup follows.
        EXPECT_EQ(host->Settings().Get<Game::ChestRoomSettings>().IsInterstitialEnabled, Game::App::IsAndroid);
        EXPECT_TRUE(host->Settings().Get<Game::BonusPopupSettings>().IsAvailable);  // the local phone is Android
    }
}

TEST_F(GameContextTest, TheBonusPopupIsThereOnlyWhereThePhonesSystemIsAndroid) {
    for (const char* system : {"Android", "iOS"}) {
        SCOPED_TRACE(system);
        TearDown();
        SetUp();
        // Must precede Start: the popup is registered, or left out, while the game is composed.
        env.services.Set("device.system", system);
        auto& context = Start();
        const bool android = std::string(system) == "Android";
        EXPECT_EQ(host->Settings().Get<Game::BonusPopupSettings>().IsAvailable, android);
        bool registered = false;
        // Checks the registered names as well as the setting, since a popup switched off in the
        // settings could still be registered.
        for (const auto& [name, create] : context.GetInstance<Zelmo::PopupsControllerData>().RegisteredTypes())
            registered = registered || name == "Bonus";
        EXPECT_EQ(registered, android);
    }
}

TEST_F(GameContextTest, TheObjectFactoryMakesMiddleArenasForGymLevels) {
    auto& context = Start();
    auto& arena = context.GetInstance<Game::ObjectsFactory>().Instantiate<Game::MiddleArenaView>();
    EXPECT_TRUE(arena.Owner().ActiveInHierarchy());
    // Zero would mean that the new view never joined the list, two that it joined twice or was not
    // the first arena there.
    EXPECT_EQ(context.GetInstance<Zelmo::ViewList<Game::MiddleArenaView>>().size(), 1u);
}

// A plain test without the fixture: LiveAdsModeOf is static and needs no game. Values 0 to 3 map
// to themselves and the rest to 0; 4 and -1 sit just outside each end.
TEST(GameContextRules, AnInWorldAdsValueOutsideTheModesTurnsThemOff) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {99, 0}};
    for (auto [remote, mode] : cases) EXPECT_EQ(Game::GameContext::LiveAdsModeOf(remote), mode) << remote;
}

}  // namespace
}  // namespace qv::test
