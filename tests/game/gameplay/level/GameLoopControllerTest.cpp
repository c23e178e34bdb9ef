/*
 * Checks the controller that turns gameplay events into the flow of a level: start, fail, win and
 * moving on. Fakes stand in for the rewards and the interstitials, and a shared journal collects
 * what happens, so tests can check the order of the steps and, by counting ticks, their timing.
 * Delays are set in seconds and compared at 60 ticks a second. Restart is the event that must drop
 * whatever sequence is still waiting.
 */
#include "game/gameplay/level/GameLoopController.h"

#include "framework/async/AsyncWaits.h"

#include "LevelFixture.h"

#include <gmock/gmock.h>

namespace Game::test::level {
namespace {

using ::testing::ElementsAre;

/// An interstitial that stays on screen for `ticks` ticks (0: none can be shown, done next tick).
struct FakeInterstitials : IInterstitialService {
    // The journal line is written before the first wait, so it marks the beginning of the call and
    // not its end. One yield always happens and `ticks` more follow, so 30 makes 31 waits in all,
    // the 31 in the win test's sum.
    qv::Task<void> ShowInterstitialAsync(InterstitialPlacementType placement) override {
        journal->push_back(fmt::format("interstitial {}", static_cast<int>(placement)));
        co_await Zelmo::Yield();
        for (int i = 0; i < ticks; ++i) co_await Zelmo::Yield();
    }
    // Has to be set before the first call, which SetUp does before it makes the context.
    Journal* journal = nullptr;
    int ticks = 0;
};

// Holds no state, so several wins in one test get the same answers.
struct FakeRewards : IRewardsService {
    int64_t GetDefaultLevelRewards() const override { return 40; }
    int GetMultiplier() const override { return 2; }
    WinPopupData GetWinPopupData() const override { return {}; }
};

class GameLoopControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The fail delays all differ, as do the two win delays, so the tick at which a line
        // appears tells which setting was used: 18, 36 and 6 ticks for the fails, 30 and 60 for
        // the wins.
        settings.WinDelay = 0.5f;
        settings.BossWinDelay = 1;
        settings.AfterInterstitialDelay = 0.1f;
        settings.FailDelay = 0.3f;
        settings.BossFailDelay = 0.6f;
        settings.CreativeFailDelay = 0.1f;
        interstitials.journal = &journal;
        context = &MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(settings);
            c.BindInstance<IRewardsService, FakeRewards>(rewards);
            c.BindInstance<IInterstitialService, FakeInterstitials>(interstitials);
            c.BindController<GameLoopController>();
        });
        Ticks(1);  // starts the context
        // Both samples must be taken before the journal is cleared below, as the clear removes the
        // line they look for.
        loadedAtStart = std::find(journal.begin(), journal.end(), "PlayerStateLoaded") != journal.end();
        Ticks(1);
        loadedNextFrame = std::find(journal.begin(), journal.end(), "PlayerStateLoaded") != journal.end();
        journal.clear();
    }
    void Send(const Zelmo::ZelmoEvent<>& event) { context->RootController().DispatchEvent(event); }
    // T is deduced from the event and from the value, so the two must agree exactly or the call
    // does not compile.
    template <class T>
    void Send(const Zelmo::ZelmoEvent<T>& event, T value) {
        context->RootController().DispatchEvent(event, value);
    }
    /// Ticks until the journal holds `line`; the ticks it took, or -1.
    int TicksUntil(const std::string& line, int limit = 200) {
        // The journal is searched before each tick, so a line already there gives 0 and one
        // written by the third tick gives 3. Results run from 0 to limit - 1.
        for (int i = 0; i < limit; ++i) {
            if (std::find(journal.begin(), journal.end(), line) != journal.end()) return i;
            world.Tick();
        }
        return -1;
    }
    // Rounds up, since a wait ends on the first tick that reaches it. The small subtraction keeps
    // a product a hair above a whole number from costing an extra tick: 0.3 s gives 18 - 0.001,
    // which rounds up to 18.
    static int TicksOf(float seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-3)); }

    GameLoopSettings settings;
    FakeRewards rewards;
    FakeInterstitials interstitials;
    Zelmo::ContextBase* context = nullptr;
    bool loadedAtStart = false, loadedNextFrame = false;
};

TEST_F(GameLoopControllerTest, ThePlayerStateIsLoadedOneFrameAfterStart) {
    EXPECT_FALSE(loadedAtStart);
    EXPECT_TRUE(loadedNextFrame);
}

TEST_F(GameLoopControllerTest, OnlyAnIdleHeroStartsTheLevel) {
    for (HeroState state : {HeroState::Running, HeroState::Battle, HeroState::Dead, HeroState::Win, HeroState::Idle}) {
        journal.clear();
        model->HeroState = state;
        Send(GameEvents::CanvasPressed);
        Send(KeyboardEvents::UpKeyPressed);
        // Two inputs are sent and Idle expects two journal lines. The 0 for the other states also
        // shows that the inputs themselves are not journaled.
        EXPECT_EQ(journal.size(), state == HeroState::Idle ? 2u : 0u) << static_cast<int>(state);
    }
}

TEST_F(GameLoopControllerTest, EveryFailWaitsItsDelayThenOffersTheRevive) {
    // One way to fail: the state to put the model in, the event to send, and the delay and journal
    // lines that must follow.
    struct Case {
        LevelType type;
        bool ui;
        size_t arenas;
        std::function<void()> fail;
        float delay;
        std::vector<std::string> expected;
    };
    // On a gym level the number of arenas still active names the fight: 3 is the first, 2 the
    // second, 1 the third. With the UI off the Fail popup replaces the revive, and the short
    // creative delay applies even on a boss level.
    const Case cases[] = {
        {LevelType::Regular, true, 1, [this] { Send(GameEvents::HeroDead, FailType::Saw); }, 0.3f, {"popup Revive", "Failed Saw"}},
        {LevelType::Regular, true, 1, [this] { Send(BattleEvents::Failed); }, 0.3f, {"popup Revive", "Failed RegularFight"}},
        {LevelType::Gym, true, 3, [this] { Send(BattleEvents::Failed); }, 0.3f, {"popup Revive", "Failed GymFirstFight"}},
        {LevelType::Gym, true, 2, [this] { Send(BattleEvents::Failed); }, 0.3f, {"popup Revive", "Failed GymSecondFight"}},
        {LevelType::Gym, true, 1, [this] { Send(BattleEvents::Failed); }, 0.3f, {"popup Revive", "Failed GymThirdFight"}},
        {LevelType::Boss, true, 1, [this] { Send(GameEvents::HeroDead, FailType::Axe); }, 0.6f, {"popup Revive", "Failed Axe"}},
        {LevelType::Boss, true, 1, [this] { Send(BigBossEvents::BattleFailed); }, 0.6f, {"popup Revive", "Failed BossFight"}},
        {LevelType::Boss, false, 1, [this] { Send(BigBossEvents::BattleFailed); }, 0.1f, {"popup Fail", "Failed BossFight"}},
    };
    for (const Case& c : cases) {
        model->LevelType = c.type;
        model->IsEnabledUI = c.ui;
        model->ActiveArenasData.assign(c.arenas, ArenaTransformData{});
        // All cases run on one controller, so the popups and lines of the case before must go
        // first.
        popups.queue.clear();
        journal.clear();
        c.fail();
        const int ticks = TicksUntil(c.expected.front());
        EXPECT_NEAR(ticks, TicksOf(c.delay), 1) << c.expected.back();
        // The wait above ends in the tick that brings the popup line, so the Failed line must have
        // been written by that same tick.
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(GameLoopControllerTest, ARestartCancelsAPendingFail) {
    Send(GameEvents::HeroDead, FailType::Hammer);
    Ticks(5);
    Send(LevelEvents::Restart);
    // Cleared after the restart so that its own lines do not count. The 60 ticks that follow
    // outlast every fail delay set here, the longest being 36.
    journal.clear();
    Ticks(60);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameLoopControllerTest, AWinShowsTheInterstitialThenTheWinPopup) {
    journal.clear();
    Send(GameEvents::BossBeaten);
    // The expected sum is 30 + 1 + 6 = 37 ticks, give or take 2.
    const int ticks = TicksUntil("Completed");
    // No interstitial to show: the win delay, one tick, the delay after it.
    EXPECT_NEAR(ticks, TicksOf(0.5f) + 1 + TicksOf(0.1f), 2);
    EXPECT_THAT(journal, ElementsAre("ShowInterstitial", "interstitial 0", "PreCompleted", "popup Win", "Completed"));

    journal.clear();
    popups.queue.clear();
    interstitials.ticks = 30;  // one on screen for half a second
    model->LevelType = LevelType::Boss;
    Send(BigBossEvents::BattleWin);
    // The boss delay counts here: 60 + 31 + 6 = 97 ticks.
    EXPECT_NEAR(TicksUntil("Completed"), TicksOf(1) + 31 + TicksOf(0.1f), 3);
}

TEST_F(GameLoopControllerTest, ARestartStopsTheWinSequenceEvenDuringTheInterstitial) {
    // The win delay lasts 30 ticks and the interstitial about 31 more, so 10 falls in the first
    // and 40 in the second. The 120 ticks after the restart would be enough for the whole sequence
    // to finish if it were still running.
    for (int restartAt : {10, 40}) {  // in the win delay; while the interstitial shows
        journal.clear();
        interstitials.ticks = 30;
        Send(BonusEvents::ChestOpened);
        Ticks(restartAt);
        Send(LevelEvents::Restart);
        Ticks(120);
        EXPECT_THAT(journal, ::testing::Not(::testing::Contains("popup Win"))) << restartAt;
        EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Completed"))) << restartAt;
    }
}

TEST_F(GameLoopControllerTest, TheNextLevelLoadsOnceNoPopupIsLeft) {
    popups.queue = {"Win"};
    journal.clear();
    Send(LevelEvents::Next);
    // Ten ticks with a popup still queued must leave the level number alone.
    Ticks(10);
    EXPECT_EQ(model->LevelNumber(), 0);
    popups.queue.clear();
    // Emptying the queue announces nothing, so the change is noticed on the next tick.
    EXPECT_EQ(TicksUntil("Load"), 1);
    EXPECT_EQ(model->LevelNumber(), 1);
    EXPECT_THAT(Stored("PlayerState"), ::testing::HasSubstr("\"_levelNumber\":1"));  // saved at once

    popups.queue = {"MonsterUnlock"};
    journal.clear();
    Send(LevelEvents::Next);
    // The restart arrives while the next level still waits for the popup, so the wait must be
    // dropped and the number stays at 1 once the queue is empty.
    Send(LevelEvents::Restart);
    popups.queue.clear();
    Ticks(10);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Load")));
    EXPECT_EQ(model->LevelNumber(), 1);
}

}  // namespace
}  // namespace Game::test::level
