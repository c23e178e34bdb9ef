/*
 * Tests what follows a lost level: the revive offer and the fail popup, both bound in one context
 * over the same model. The revive tests set the level's state and type before showing the popup,
 * then tap and answer the fake video to see whether Revive or Restart is sent. Answers reach the
 * controller synchronously, so their effects are checked without a tick in between. The fail test
 * instead samples the text's scale tick by tick, and closes the popup itself.
 */
#include "game/ui/popups/FailPopupController.h"
#include "game/ui/popups/FailPopupLayout.h"
#include "game/ui/popups/RevivePopupController.h"
#include "game/ui/popups/RevivePopupLayout.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

struct FailingTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // Set before Start, whose tick binds and creates the controllers that use it. The first
        // value fits the swing of 0.1 around 1 that the pulse test expects.
        failSettings = {0.1f, 4};
        Start(
            [this](qv::GameObject& root) {
                revive = &BuildRevivePopupView(*scene, &root, *sprites);
                fail = &BuildFailPopupView(*scene, &root, *sprites);
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(failSettings);
                c.BindFromHierarchy<RevivePopupView>();
                c.BindFromHierarchy<FailPopupView>();
                c.Bind<CtaButtonController>().AsMultiply();
                c.BindController<RevivePopupController>().NonLazy();
                c.BindController<FailPopupController>().NonLazy();
                popupsData.RegisterPopup<RevivePopupController>("Revive");
                popupsData.RegisterPopup<FailPopupController>("Fail");
            });
        // The manager makes the controllers; the tests keep typed pointers to them to ask whether
        // each popup is shown.
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        reviveController = dynamic_cast<RevivePopupController*>(manager.FindPopup("Revive"));
        failController = dynamic_cast<FailPopupController*>(manager.FindPopup("Fail"));
    }

    FailPopupSettings failSettings;
    RevivePopupView* revive = nullptr;
    FailPopupView* fail = nullptr;
    RevivePopupController* reviveController = nullptr;
    FailPopupController* failController = nullptr;
};

TEST_F(FailingTest, TheReviveOfferNamesWhatWasLostAndUsesItsPlacement) {
    // One row of the table: the model's state going in, and the caption and video placement
    // expected to come out.
    struct Case {
        LevelState state;
        LevelType type;
        const char* caption;
        const char* placement;
    };
    // The first row pairs a boss level with a loss on the track and still expects REVIVE, so the
    // level's type counts only for a loss in battle. There, Boss has its own caption, while Gym
    // and Regular share one.
    for (auto c : {Case{LevelState::FailedOnTrack, LevelType::Boss, "REVIVE", "ReviveOnTrack"},
                   Case{LevelState::FailedInBattle, LevelType::Boss, "KILL BOSS!", "ReviveInBattle"},
                   Case{LevelState::FailedInBattle, LevelType::Gym, "BEAT THEM!", "ReviveInBattle"},
                   Case{LevelState::FailedInBattle, LevelType::Regular, "BEAT THEM!", "ReviveInBattle"}}) {
        model->LevelState = c.state;
        model->LevelType = c.type;
        popups->ShowPopup("Revive");
        Ticks(2);
        EXPECT_EQ(revive->CtaButton().Text(), c.caption);
        Tap(revive->CtaButton());
        ASSERT_FALSE(videos.requests.empty());
        // Requests pile up over the rows, so the last one belongs to the current case.
        EXPECT_EQ(videos.requests.back().placement, c.placement);
        videos.Answer(true);
        // The popup must be closed here, as the next row shows it again under the same name.
        EXPECT_FALSE(reviveController->IsPopupShown());
        EXPECT_EQ(journal.entries.back(), "Revive");
    }
}

TEST_F(FailingTest, AFailedVideoKeepsTheOfferAndOnceItLapsesOnlyNoThanksWorks) {
    model->LevelState = LevelState::FailedOnTrack;
    popups->ShowPopup("Revive");
    Ticks(2);
    Tap(revive->CtaButton());
    videos.Answer(false);
    EXPECT_TRUE(reviveController->IsPopupShown());
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Revive"), 0);

    // Counts sixty ticks to a second and adds five as a margin: an offer of 5 seconds would take
    // 305 ticks.
    Ticks(static_cast<int>(ReviveOfferSeconds * 60) + 5);
    EXPECT_FALSE(revive->CtaButton().IsEnabled());
    // The first tap has already left a request, so the check compares counts instead of expecting
    // an empty list.
    const size_t asked = videos.requests.size();
    Tap(revive->CtaButton());
    EXPECT_EQ(videos.requests.size(), asked);

    Tap(*revive->Owner().Find("SafeArea/Fit/Content/NoThanks")->GetComponent<TextButton>());
    EXPECT_FALSE(reviveController->IsPopupShown());
    EXPECT_EQ(journal.entries.back(), "Restart");
    // Answer takes the last request, the one that failed earlier, so the same callback is offered
    // a second answer, this time true.
    videos.Answer(true);  // a late video revives nothing once declined
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Revive"), 0);
}

TEST_F(FailingTest, TheFailPopupPulsesOnlyWhileShownAndATapRestarts) {
    popups->ShowPopup("Fail");
    // Both start outside the expected range, low above it and high below, so the first sample
    // replaces them.
    float low = 10, high = 0;
    for (int i = 0; i < 120; ++i) {
        Ticks(1);
        low = std::min(low, fail->TextScale());
        high = std::max(high, fail->TextScale());
    }
    // The limits are 1 - 0.1 and 1 + 0.1. The tolerance is there because sampling once a tick can
    // miss the exact peak.
    EXPECT_NEAR(low, 0.9f, 0.01f);
    EXPECT_NEAR(high, 1.1f, 0.01f);

    Tap(*fail->ScreenButton());
    EXPECT_EQ(journal.entries.back(), "Restart");
    EXPECT_TRUE(failController->IsPopupShown());  // the restart's clear closes it, not the tap
    // The restart alone leaves the popup open in this context, so the test clears the manager
    // itself.
    popups->Clear();
    // Read after the clear, so any pulse still running would move the scale away from it during
    // the next 30 ticks.
    const float scale = fail->TextScale();
    Ticks(30);
    EXPECT_FLOAT_EQ(fail->TextScale(), scale);
}

}  // namespace
}  // namespace Game::test::popups
