/*
 * Plays the win popup from its showing to the request for the next level, with video answers given
 * by the test. Show passes the level, its type, the reward and whether ads are on; the score then
 * counts up, a claim pays the model and saves, and after a delay the popup hides and "Next"
 * reaches the journal. The player starts with 1000 gems, so the balances expected are 1000 plus
 * what was paid. Claims on the gauge also depend on where the needle stood at the touch.
 */
#include "game/ui/popups/WinPopupController.h"
#include "game/ui/popups/RotatableImage.h"
#include "game/ui/popups/WinPopupLayout.h"
#include "engine/time/Clock.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::test::popups {
namespace {

struct WinPopupTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // With this one rule amounts are drawn as plain whole numbers, so 340 reads "340".
        settings.RewardsFormatter = {{0, 1, "{0:0}"}};
        // The tick counts in the tests rest on these timings: after 3 ticks the count-up has not
        // begun, after 48 it has ended. Change one and the other must follow.
        settings.ScoreTweenDelay = 0.1f;
        settings.ScoreTweenDuration = 0.5f;
        settings.HideDelay = 0.2f;
        settings.GaugeAvailableFromLevel = 2;
        settings.GaugeSpeed = 2.7925f;
        settings.GaugeMaxAngle = 80;
        // Pairs of multiplier and largest angle, from the middle outwards: up to 16.56 degrees to
        // either side gives 5, up to 49.68 gives 3, and the last gives 2.
        settings.GaugeWedges = {{5, 16.56f}, {3, 49.68f}, {2, 82.8f}};
        model->GemsBalance = 1000;
        Start([this](qv::GameObject& root) { view = &BuildWinPopupView(*scene, &root, *sprites); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindFromHierarchy<WinPopupView>();
                  c.Bind<CtaButtonController>().AsMultiply();
                  c.BindController<WinPopupController>().NonLazy();
                  popupsData.RegisterPopup<WinPopupController>("Win");
              });
        controller = dynamic_cast<WinPopupController*>(
            dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("Win"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(controller, nullptr);
    }
    // Levels are counted from zero, so 4 is drawn as "LEVEL 5". Passing false for ads stands for a
    // player who has bought them away.
    void Show(int32_t level, int64_t rewards, bool ads = true, LevelType type = LevelType::Regular) {
        popups->ShowPopup("Win", WinPopupData{level, type, 2, rewards, ads});
    }
    std::string Score() const { return scene->Root(0).Find("WinPopup/SafeArea/Fit/Content/Score")->GetComponent<qv::ui::Text>()->GetText(); }
    CtaRewardsButton& ClaimX() const { return *view->ClaimXButton(); }
    RewardsButton& Claim() const { return *view->ClaimButton(); }

    WinPopupSettings settings;
    WinPopupView* view = nullptr;
    WinPopupController* controller = nullptr;
};

TEST_F(WinPopupTest, ShowsTheLevelCountsTheGemsUpAndAPlainClaimPaysThemThenLoadsTheNextLevel) {
    model->SavePlayerState();
    Show(4, 340);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(scene->Root(0).Find("WinPopup/SafeArea/Fit/Content/Ribbon/Level")->GetComponent<qv::ui::Text>()->GetText(),
              "LEVEL 5");
    EXPECT_EQ(journal.entries.front(), "WinPopupShown");
    EXPECT_EQ(Score(), "0");
    Ticks(3);
    EXPECT_EQ(Score(), "0");  // the delay before the count-up
    Ticks(45);
    EXPECT_EQ(Score(), "340");
    EXPECT_GT(eventJournal->counterTicks, 25);
    EXPECT_TRUE(Claim().Owner().ActiveSelf());
    EXPECT_EQ(Claim().Rewards.Shown(), 340);

    Tap(Claim());
    EXPECT_EQ(model->GemsBalance, 1340);
    {
        // The reward reaches storage at once, with the next level's number: a game killed now keeps the gems
        // and goes on with the next level, while this popup still shows the level won.
        GameModel saved(*storage);
        saved.LoadPlayerState();
        EXPECT_EQ(saved.GemsBalance, 1340);
        EXPECT_EQ(saved.LevelNumber(), model->LevelNumber() + 1);
    }
    // The balance stays at 1340 and no video is requested, so the first claim shuts out both
    // buttons, not just the one tapped.
    Tap(Claim());  // the popup takes no second claim
    Tap(ClaimX());
    EXPECT_EQ(model->GemsBalance, 1340);
    EXPECT_TRUE(videos.requests.empty());
    // Four ticks still fall within the hide delay of 0.2 seconds; the twelve that follow take the
    // popup past it.
    Ticks(4);
    EXPECT_TRUE(controller->IsPopupShown());
    Ticks(12);
    EXPECT_FALSE(controller->IsPopupShown());
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // The last two entries in order: the popup is reported hidden before the next level is asked
    // for.
    EXPECT_EQ(std::vector<std::string>(journal.entries.end() - 2, journal.entries.end()),
              (std::vector<std::string>{"WinPopupHidden", "Next"}));
    EXPECT_TRUE(popups->IsEmpty());
}

TEST_F(WinPopupTest, OnTheFirstLevelTheMultipliedClaimIsFreeAndThePlainOneHidden) {
    // Level 0 lies below the first gauge level, 2, so the multiplier is a fixed 2: 125 becomes
    // 250, and the balance 1250.
    Show(0, 125);
    EXPECT_FALSE(Claim().Owner().ActiveSelf());
    EXPECT_FALSE(ClaimX().IsAdsEnabled());
    EXPECT_EQ(ClaimX().Text(), "CLAIM X2");
    EXPECT_EQ(ClaimX().Rewards.Shown(), 250);
    // Two ticks are still inside the delay before the count-up, so the claim pays in full while
    // the score has yet to move.
    Ticks(2);
    Tap(ClaimX());
    EXPECT_TRUE(videos.requests.empty());
    EXPECT_EQ(model->GemsBalance, 1250);
}

TEST_F(WinPopupTest, AfterBuyingNoAdsThereIsNoGaugeAndTheClaimPaysTwiceWithoutAVideo) {
    // Level 7 is high enough for a gauge, so it is the ads flag alone that turns it off here. The
    // claim pays 2 times 100 on top of 1000.
    Show(7, 100, false);
    Ticks(30);
    EXPECT_FALSE(controller->IsGaugeActive());
    EXPECT_FLOAT_EQ(controller->Multiplier(), 2);
    Tap(ClaimX());
    EXPECT_TRUE(videos.requests.empty());
    EXPECT_EQ(model->GemsBalance, 1200);
}

TEST_F(WinPopupTest, TheGaugeStopsAtTheTouchAndTheVideoPaysTheMultiplierShownThen) {
    Show(5, 100);
    Ticks(1);
    EXPECT_TRUE(controller->IsGaugeActive());
    Ticks(20);
    // Radians a second of the phase, degrees of the swing: the needle sits where the sine puts it now.
    const auto* needle = scene->Root(0).Find("WinPopup/SafeArea/Fit/Content/Gauge/Needle")->GetComponent<RotatableImage>();
    // The phase is game time multiplied by the gauge speed, and its sine is scaled by the largest
    // angle: at a sine of 0.5 the needle stands at 40 degrees.
    const double phase = qv::Time::Now() * 2.7925;
    EXPECT_NEAR(needle->Angle(), 80 * std::sin(phase), 0.05);
    // Press and release are sent apart, because the gauge must stop at the press. The 40 ticks
    // between them would carry a running needle elsewhere, yet multiplier and caption stay as they
    // were.
    ClaimX().OnPointerDown({});
    const float frozen = controller->Multiplier();
    const std::string caption = ClaimX().Text();
    Ticks(40);
    EXPECT_FALSE(controller->IsGaugeActive());
    EXPECT_FLOAT_EQ(controller->Multiplier(), frozen);
    EXPECT_EQ(ClaimX().Text(), caption);
    ClaimX().OnPointerUp({}, true);
    // Fatal, since the next line indexes the first request.
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "CoinsDoubled");
    videos.Answer(false);  // closed early: nothing is paid and the needle stays
    EXPECT_EQ(model->GemsBalance, 1000);
    EXPECT_TRUE(controller->IsPopupShown());
    // The second try still pays the multiplier frozen at the first touch, since the unfinished
    // video did not set the needle moving again.
    Tap(ClaimX());
    videos.Answer(true);
    // The multiplier is one of 5, 3 or 2, so a reward of 100 pays 500, 300 or 200.
    EXPECT_EQ(model->GemsBalance, 1000 + static_cast<int64_t>(100 * frozen));
    videos.Answer(true);  // a second answer pays nothing more
    EXPECT_EQ(model->GemsBalance, 1000 + static_cast<int64_t>(100 * frozen));
}

TEST_F(WinPopupTest, GaugeWedgesIncludeTheirEdgeAndTheLastCoversEverythingBeyond) {
    // The sign of the angle does not matter and a wedge's own edge belongs to it: 16.56 still
    // gives 5, while -16.6 is just past it and gives 3. At 170, far beyond the last edge of 82.8,
    // the last multiplier still holds.
    const std::pair<float, float> cases[] = {{0, 5}, {16.56f, 5}, {-16.6f, 3}, {49.68f, 3}, {-60, 2}, {170, 2}};
    for (auto [angle, multiplier] : cases) EXPECT_FLOAT_EQ(settings.GetGaugeMultiplier(angle), multiplier) << angle;
}

TEST_F(WinPopupTest, NoRewardsStillCloseTheLevelAndEachShowingCountsFromZero) {
    Show(3, 0, true, LevelType::Bonus);
    EXPECT_TRUE(scene->Root(0).Find("WinPopup/SafeArea/Fit/Content/Chest")->ActiveSelf());
    Ticks(40);
    EXPECT_EQ(Score(), "0");
    // A reward of zero can still be claimed: the balance stays at 1000, but the claim is what
    // closes the popup and moves the game on.
    Tap(Claim());
    Ticks(20);
    EXPECT_EQ(model->GemsBalance, 1000);
    EXPECT_EQ(journal.entries.back(), "Next");

    // The same controller shows the popup a second time. The score reads 0 before a tick has run
    // and ends at the new reward.
    Show(4, 50);
    EXPECT_EQ(Score(), "0");
    Ticks(40);
    EXPECT_EQ(Score(), "50");
}

}  // namespace
}  // namespace Game::test::popups
