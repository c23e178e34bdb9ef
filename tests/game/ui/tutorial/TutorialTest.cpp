/*
 * Sends game events to the tutorial controller and checks which hint is up and how opaque it is.
 * The fixture builds the view, binds it in a test context with the settings and the controller,
 * and keeps a pointer to it. Events go in through Dispatch, Ticks lets the fades run, and Shows
 * and Alpha read the outcome. The last test leaves the events out and calls the view directly.
 */
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/LimitedOfferEvents.h"
#include "game/ui/tutorial/TutorialController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::test::popups {
namespace {

struct TutorialTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        settings.HideDuration = 0.25f;
        Start([this](qv::GameObject& root) { view = &BuildTutorialView(root, *sprites); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindFromHierarchy<TutorialView>();
                  c.BindController<TutorialController>();
              });
    }
    void TearDown() override {
        // The time scale is static, so the 0.1 set by the slow-motion test would otherwise carry
        // over into later tests.
        qv::Time::SetScale(1);
        PopupsFixture::TearDown();
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) {
        contextObject->GetComponent<Zelmo::testing::TestContext>()->RootController().DispatchEvent(event);
    }
    bool Active() const { return view->Owner().ActiveSelf(); }
    // Active() is asked first: with the whole view off, a hint counts as not shown whatever its
    // own flag says.
    bool Shows(const char* hint) const { return Active() && view->Owner().Find(hint)->ActiveSelf(); }

    TutorialSettings settings;
    TutorialView* view = nullptr;
};

TEST_F(TutorialTest, TheHintsFollowTheLevelFadingInRealTime) {
    qv::Time::SetScale(0.1f);  // slow motion keeps the fades' pace
    Dispatch(LevelEvents::Loaded);
    EXPECT_TRUE(Shows("Moving"));
    EXPECT_FALSE(Shows("Tapping"));
    EXPECT_LT(view->Alpha(), 0.1f);
    Ticks(8);
    // Eight ticks bring the fade about halfway and sixteen finish it. On scaled time those eight
    // would count as 0.8 of a tick, leaving alpha near 0.
    EXPECT_GT(view->Alpha(), 0.3f);
    EXPECT_LT(view->Alpha(), 0.7f);
    Ticks(8);
    EXPECT_FLOAT_EQ(view->Alpha(), 1);

    Dispatch(LevelEvents::Started);
    Ticks(20);
    EXPECT_FALSE(Active());

    // The rapid-tap phases show the tapping hand, with the interface hidden too.
    model->IsEnabledUI = false;
    for (const auto* event : {&BattleEvents::Win, &BonusEvents::ChestReached, &BigBossEvents::AttackStarted}) {
        Dispatch(*event);
        EXPECT_TRUE(Shows("Tapping"));
        EXPECT_FALSE(Shows("Moving"));
        // Ends the hint, so that the next pass starts from an inactive view.
        Dispatch(GameEvents::PowerCharged);
        Ticks(20);
        EXPECT_FALSE(Active());
    }
    Dispatch(LevelEvents::Loaded);  // no swinging hand with the interface hidden
    EXPECT_FALSE(Active());
}

TEST_F(TutorialTest, TheLimitedOfferHidesTheHintAndAlwaysBringsTheSwingingHandBack) {
    Dispatch(BattleEvents::Win);
    Ticks(20);
    Dispatch(LimitedOfferEvents::Show);
    Ticks(20);
    EXPECT_FALSE(Active());
    Dispatch(LimitedOfferEvents::Hide);
    // Tapping was up before the offer, yet Moving comes back, and without a tick in between.
    EXPECT_TRUE(Shows("Moving"));
}

TEST_F(TutorialTest, ANewFadeTakesOverFromOneStillRunning) {
    Dispatch(LevelEvents::Loaded);
    Ticks(20);
    Dispatch(BattleEvents::Win);  // a second show starts again from nothing
    // The first fade had 20 ticks to reach 1, so a value this low means the fade restarted.
    EXPECT_LT(view->Alpha(), 0.1f);
    Ticks(20);
    Dispatch(BigBossEvents::BattleWin);
    Ticks(5);
    Dispatch(BigBossEvents::AttackStarted);  // shown during the hide: the hide must not switch it off later
    Ticks(30);
    EXPECT_TRUE(Shows("Tapping"));
    EXPECT_FLOAT_EQ(view->Alpha(), 1);
}

TEST_F(TutorialTest, TheHandsMoveByTheirCurves) {
    view->Show(TutorialType::Moving);
    view->Animate(0.3);
    auto* moving = view->Owner().Find("Moving/Hand")->GetComponent<qv::ui::RectTransform>();
    // 0.3 * 2.6 = 0.78, whose sine is about 0.703, so the hand stands near x = 161.8.
    EXPECT_NEAR(moving->AnchoredPosition().x, 230 * std::sin(0.3f * 2.6f), 1e-3f);

    view->Show(TutorialType::Tapping);
    const float t = 0.05f;
    view->Animate(t);
    // s = sin(0.6), about 0.565, so f is about 2.33: the hand sits at (-2.33, 2.33) and the point
    // shrinks to about 0.898. The 0.3 given to the other hint must not count here.
    const float s = std::sin(t * 12), f = 36 * (s - 0.5f);
    auto* hand = view->Owner().Find("Tapping/HandSpot/Hand")->GetComponent<qv::ui::RectTransform>();
    EXPECT_NEAR(hand->AnchoredPosition().x, -f, 1e-3f);
    EXPECT_NEAR(hand->AnchoredPosition().y, f, 1e-3f);
    EXPECT_NEAR(view->Owner().Find("Tapping/Point")->LocalScale().x, 1 - s * 0.18f, 1e-4f);
}

}  // namespace
}  // namespace Game::test::popups
