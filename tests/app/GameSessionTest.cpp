/*
 * Checks that a game advances by ticks alone and so can be repeated. TickPacer turns elapsed time
 * into a number of due ticks, the session tests drive input, focus and clock through the small
 * menu of SessionTest, and ProcessState is shown to clear what one run leaves for the next. The
 * last part relies on all of these: it plays the real opening scene twice in one process with the
 * same seed and touches, and compares where the objects ended up.
 */
#include "app/Application.h"
#include "app/GameHost.h"
#include "app/InterfaceProbe.h"
#include "app/TickPacer.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/foundation/core/App.h"
#include "tests/app/SessionFixture.h"

#include <SDL2/SDL.h>

namespace qv::test {
namespace {

TEST(TickPacer, SixtyTicksASecondWhateverTheDisplay) {
    struct Case {
        double hz;
        int maxTicksAPicture;
        int pictures;  // pictures drawn in one second (a picture follows every pass that ran a tick)
    };
    // At 20 Hz a pass lasts 0.05 s, which is three ticks of 1/60 s. At 144 Hz a tick falls due
    // about every 2.4 passes, so many passes run none and draw nothing.
    const Case cases[] = {{144, 1, 60}, {60, 1, 60}, {30, 2, 30}, {20, 3, 20}};
    for (const auto& c : cases) {
        TickPacer pacer;
        int ticks = 0, pictures = 0, most = 0;
        for (int pass = 0; pass < static_cast<int>(c.hz); ++pass) {
            int due = pacer.Advance(1.0 / c.hz);
            ticks += due;
            pictures += due > 0;
            most = std::max(most, due);
        }
        // One tick of slack, because the summed fractions may end just short of the sixtieth.
        EXPECT_NEAR(ticks, 60, 1) << c.hz << " Hz";
        EXPECT_NEAR(pictures, c.pictures, 1) << c.hz << " Hz";
        EXPECT_EQ(most, c.maxTicksAPicture) << c.hz << " Hz";
    }
}

TEST(TickPacer, AStallIsBoundedAndForgottenTimeIsNotOwed) {
    TickPacer pacer(4);
    EXPECT_EQ(pacer.Advance(2.0), 4) << "a two-second stall runs the bound, not 120 ticks";
    EXPECT_EQ(pacer.Advance(0), 0) << "and the rest is dropped";
    // 0.01 s is less than a tick's 0.0167 s, so it stays owed. Without Forget the next 0.01 s
    // would bring the sum to 0.02 s and a tick would run.
    EXPECT_EQ(pacer.Advance(0.01), 0);
    pacer.Forget();
    EXPECT_EQ(pacer.Advance(0.01), 0) << "owed time went with Forget";
    EXPECT_EQ(pacer.Advance(-1), 0);
    // Converting NaN or a huge number to an integer is undefined in C++, so such input must be
    // dealt with before a tick count is made from it.
    EXPECT_EQ(pacer.Advance(std::nan("")), 0);
    EXPECT_EQ(pacer.Advance(1e300), 4) << "a clock jump of any size still runs only the bound";
    EXPECT_EQ(pacer.Advance(0), 0);
}

TEST_F(SessionTest, TheModeOptionChoosesTheGamesModeFlags) {
    struct Row {
        BuildMode mode;
        bool dev, release, preProduction, ads;
    };
    const Row rows[] = {
        {BuildMode::Production, false, true, false, true},
        {BuildMode::Preproduction, false, true, true, true},
        {BuildMode::Development, true, false, false, true},
        {BuildMode::DevelopmentNoAds, true, false, false, false},
    };
    // App answers through static calls, for the process and not for one session, so the fixture's
    // session goes before others set the mode.
    session.reset();
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        env.mode = row.mode;
        env.editor = true;
        GameSession game(env, kScreen, nullptr);
        EXPECT_EQ(Game::App::IsDevVersion(), row.dev);
        EXPECT_EQ(Game::App::IsReleaseVersion(), row.release);
        EXPECT_EQ(Game::App::IsPreProductionVersion(), row.preProduction);
        EXPECT_EQ(Game::App::IsAdsAvailable(), row.ads);
        EXPECT_TRUE(Game::App::IsEditor());
    }
}

TEST_F(SessionTest, StateListsVisibleButtonsAndTexts) {
    auto state = session->State();
    EXPECT_EQ(state.buttons, std::vector<std::string>{"Play"}) << "Shop is not interactable, Panel is hidden";
    EXPECT_EQ(state.texts, std::vector<std::string>{"Quillavex"});
    // Compares the whole text, which fixes the order of the keys and that values a plain menu does
    // not have are written as null.
    EXPECT_EQ(state.ToJson().Dump(),
              R"({"level":null,"levelType":null,"levelState":null,"gems":null,"squad":null,"popup":null,)"
              R"("buttons":["Play"],"texts":["Quillavex"],"hat":null})");
}

TEST_F(SessionTest, FoundByTheEndOfItsPathAndTappedThroughTouches) {
    auto point = FindTapPoint(session->GetWorld(), session->Ui(), "Menu/Play", kScreen);
    ASSERT_TRUE(point);
    // Play's middle is (340 + 400/2, 800 + 200/2) = (540, 900) in canvas units, and this screen
    // has two units to a pixel.
    EXPECT_EQ(*point, Vec2(270, 450)) << "the middle, in pixels from the bottom left";
    EXPECT_FALSE(FindTapPoint(session->GetWorld(), session->Ui(), "lay", kScreen)) << "names match whole";
    EXPECT_FALSE(FindTapPoint(session->GetWorld(), session->Ui(), "Panel", kScreen)) << "hidden";

    // Down and up arrive before the same tick; the tap must still count as one click.
    session->GetInput().InjectTouchDown(0, *point);
    session->GetInput().InjectTouchUp(0, *point);
    session->Tick();
    session->Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SessionTest, LosingFocusFreezesAndSavesAndGainingItResumes) {
    EXPECT_FALSE(session->IsFrozen()) << "a window that never had focus runs";
    // Gives the store something unsaved; otherwise the check after the focus is lost would pass
    // without a save.
    session->Preferences().SetInt("gems", 3);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    session->HandleEvent(&event);
    EXPECT_TRUE(session->IsFrozen());
    EXPECT_FALSE(session->Preferences().HasUnsavedChanges()) << "a phone may kill a game in the background";
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    session->HandleEvent(&event);
    EXPECT_FALSE(session->IsFrozen());
    event.type = SDL_QUIT;
    session->HandleEvent(&event);
    EXPECT_TRUE(session->QuitRequested());
}

TEST_F(SessionTest, AManualClockMovesWithTicks) {
    double start = env.clock.Now();
    for (int i = 0; i < 60; ++i) session->Tick();
    // Sixty ticks of 1/60 s. The session moves the same clock that env holds.
    EXPECT_NEAR(env.clock.Now() - start, 1.0, 1e-6);
}

TEST(ProcessState, ResetsSinksRandomAndRegisteredState) {
    int resets = 0;
    int id = ProcessState::AddReset("counter", [&] { ++resets; });
    int sinkCalls = 0;
    Log::AddSink([&](LogLevel, std::string_view) { ++sinkCalls; });
    // Moves the shared generator off its start, so the match below has to come from the reset.
    SharedRandom().NextU64();
    uint64_t expected = Random(9).NextU64();

    ProcessState::ResetAll(9);
    Log::Info("after the reset");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(sinkCalls, 0);
    EXPECT_EQ(SharedRandom().NextU64(), expected);
    // The callback refers to a local counter, so it must be removed before this test returns.
    ProcessState::RemoveReset(id);
    ProcessState::ResetAll();
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Every object's name and position, depth first: two runs that agree here moved the same way.
void Describe(const GameObject& object, std::string& out) {
    Vec3 p = object.Position();
    out += fmt::format("{} {:.5f} {:.5f} {:.5f}\n", object.Name(), p.x, p.y, p.z);
    for (size_t i = 0; i < object.ChildCount(); ++i) Describe(object.Child(i), out);
}

std::string RunOpeningScene(const std::filesystem::path& folder, uint64_t seed) {
    GameEnvironment env;
    env.clock = WallClock::Manual(0);
    env.saveFolder = folder;
    env.seed = seed;
    // Without this the second run would go on with the random numbers where the first stopped.
    ProcessState::ResetAll(seed);
    GameSession session(env, {540, 960}, nullptr);
    GameHost host(session);
    host.Start();
    for (int i = 0; i < 120; ++i) {
        // A drag of 130 pixels to the right: pressed at tick 30, let go at tick 40, with no touch
        // moves between.
        if (i == 30) session.GetInput().InjectTouchDown(0, {270, 300});
        if (i == 40) session.GetInput().InjectTouchUp(0, {400, 300});
        session.Tick();
    }
    std::string description;
    const World& world = session.GetWorld();
    for (size_t s = 0; s < world.SceneCount(); ++s)
        for (size_t r = 0; r < world.SceneAt(s).RootCount(); ++r) Describe(world.SceneAt(s).Root(r), description);
    return description;
}

TEST(GameSession, TheSameSeedAndTouchesGiveTheSameGameInOneProcess) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("qv-repeat-{}", ::getpid());
    std::string first = RunOpeningScene(folder, 11);
    std::string second = RunOpeningScene(folder, 11);
    // Two empty descriptions would be equal as well, so the scene must first be shown to hold
    // something.
    EXPECT_GT(first.size(), 100u) << "the opening scene has objects";
    EXPECT_EQ(first, second);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qv::test
