/*
 * Drives a HidableObject through shows and hides, and checks the panel, its canvas group and its
 * tween both midway and at the end. The fixture puts a panel under a canvas and links the view to
 * a CanvasGroup and a RecordingTween on that panel. A test calls the view and then lets time pass
 * with Ticks, since tweens and delays advance with the world. Where there is nothing to animate,
 * results are checked without a tick.
 */
#include "game/foundation/components/HidableObject.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

/// Half a second long; remembers the last time it was put at.
struct RecordingTween : Zelmo::Tween {
    void UpdateTime(float time) override { last = time; }
    float GetDuration() override { return 0.5f; }
    qv::GameObject* GetSceneObject() override { return &Owner(); }
    // Starts outside the tween's range of 0 to 0.5, so a tween never put anywhere can't pass for
    // one put at its start.
    float last = -1;
};

struct HidableObjectTest : ::testing::Test {
    HidableObjectTest() {
        view.SetCanvasGroup(&group);
        view.SetShowTween(&show);
    }
    // The counts used below bound the length of a tick: 40 must outlast the 0.5 s tween, so at
    // least 0.0125 s each, and 25 must stay under a 0.5 s delay, so less than 0.02 s.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Initialized in this order: root needs the world, panel needs root and the components need
    // panel. The constructor body links the view to its group and tween once all exist.
    qv::World world{1};
    qv::GameObject& root = world.CreateObject("canvas");
    qv::GameObject& panel = world.CreateObject("panel", &root);
    HidableObject& view = panel.AddComponent<HidableObject>();
    qv::ui::CanvasGroup& group = panel.AddComponent<qv::ui::CanvasGroup>();
    RecordingTween& show = panel.AddComponent<RecordingTween>();
};

TEST_F(HidableObjectTest, ShowsAndHidesThroughTheTweenAndTheShowTweenBackwards) {
    panel.SetActive(false);
    view.PlayShowAnimation();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(view.IsVisible());
    EXPECT_FALSE(view.IsInteractable());
    // Popping in, it takes touches without acting on them: none falls through to what lies behind.
    EXPECT_TRUE(!group.Interactable() && group.BlocksRaycasts());
    Ticks(40);
    EXPECT_TRUE(view.IsInteractable());
    EXPECT_TRUE(group.Interactable() && group.BlocksRaycasts());
    EXPECT_FLOAT_EQ(show.last, 0.5f);

    view.PlayHideAnimation();
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(group.BlocksRaycasts());  // on its way out it lets touches through
    EXPECT_TRUE(panel.ActiveSelf());  // still animating out
    Ticks(40);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(show.last, 0);  // played backwards to its start
}

TEST_F(HidableObjectTest, AShowDuringAHideWinsAndTheViewEndsShown) {
    view.ShowImmediately();
    view.PlayHideAnimation();
    Ticks(5);
    // If the hide could still finish, it would deactivate the panel within the next 40 ticks.
    view.PlayShowAnimation();  // the hide is still running
    EXPECT_TRUE(view.IsVisible());
    Ticks(40);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(view.IsInteractable());
    view.PlayShowAnimation();  // shown and idle: nothing to do
    EXPECT_TRUE(view.IsInteractable());

    view.PlayHideAnimation();
    Ticks(5);
    // Stands for a fade caught midway: an immediate show must bring alpha back to 1 and the tween
    // to its end at 0.5.
    group.SetAlpha(0.3f);
    view.ShowImmediately();
    Ticks(40);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(view.IsInteractable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_FLOAT_EQ(show.last, 0.5f);
}

TEST_F(HidableObjectTest, AShowDelayKeepsTheViewStillAndNotInteractable) {
    view.HideImmediately();
    view.SetShowDelay(0.5f);
    view.PlayShowAnimation();
    EXPECT_TRUE(panel.ActiveSelf());
    // The tween goes to its start before the delay begins, so the waiting panel doesn't show its
    // final pose.
    EXPECT_FLOAT_EQ(show.last, 0);
    Ticks(25);  // under half a second
    EXPECT_FALSE(view.IsInteractable());
    EXPECT_FLOAT_EQ(show.last, 0);
    Ticks(50);
    EXPECT_TRUE(view.IsInteractable());
}

TEST_F(HidableObjectTest, WithoutAnActiveParentOrATweenEverythingHappensAtOnce) {
    view.HideImmediately();
    root.SetActive(false);
    view.PlayShowAnimation();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(view.IsInteractable());
    view.SetVisibility(false);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(view.IsVisible());

    root.SetActive(true);
    view.SetShowTween(nullptr);
    view.SetVisibility(true);
    EXPECT_TRUE(view.IsInteractable());
}

TEST_F(HidableObjectTest, RoutinesEndWhenTheViewIsShownOrHidden) {
    view.HideImmediately();
    // Has no parent, so it stays active whatever the view does to its own panel while the routines
    // run.
    qv::GameObject& caller = world.CreateObject("controller");
    auto showing = caller.StartRoutine(view.ShowRoutine());
    Ticks(10);
    EXPECT_TRUE(showing.IsRunning());
    Ticks(40);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_TRUE(view.IsInteractable());

    auto hiding = caller.StartRoutine(view.HideRoutine());
    EXPECT_FALSE(view.IsVisible());
    Ticks(10);
    auto override = caller.StartRoutine(view.ShowRoutine());  // a show overrides the hide, and both end
    Ticks(50);
    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_FALSE(override.IsRunning());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(view.IsVisible());
}

}  // namespace
}  // namespace Game::test
