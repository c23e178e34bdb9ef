/*
 * Runs the Tweener's routines and tasks on a world ticked by hand and checks which values reach
 * the callback, and when. A tween takes its first step inside the call that starts it and one more
 * in each tick, so n ticks give up to n + 1 calls. Frame time is 1/60 s times the clock's scale,
 * which lets tests choose large exact steps or freeze scaled time while real time goes on. The
 * async tests also record whether a task finished or was cancelled.
 */
#include "engine/scene/World.h"
#include "framework/animation/Tweener.h"

#include <string>

#include <gtest/gtest.h>

#include <vector>

using namespace Zelmo;

namespace {

/// A world ticked once, so that frame times are set when a tween starts, with one object to run routines.
struct TweenWorld {
    // Declared before the object, which is created in it during member initialisation.
    qv::World world;
    qv::GameObject& object = world.CreateObject("Runner");
    TweenWorld() { world.Tick(); }
    /// Scaled frame time = 1/60 s * scale.
    void SetFrameTime(float seconds) { world.GetClock().SetScale(seconds * 60.0f); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
};

TEST(Tweener, TweenValueDeliversEachStepThenEnds) {
    TweenWorld w;
    w.SetFrameTime(0.25f);
    // Ticked so that the tween's first step already sees a frame of 0.25 s.
    w.world.Tick();
    std::vector<float> got;
    auto h = w.object.StartRoutine(Tweener::TweenValue(10, 20, 1, [&](float v) { got.push_back(v); }));
    EXPECT_EQ(got, std::vector<float>{12.5f});  // first step inside the start, already one frame in
    w.Ticks(3);
    // Quarter steps over a range of 10: 10 + 0.25 * 10 = 12.5, then 15, 17.5 and 20, each exact in
    // binary, so the floats can be compared for equality.
    EXPECT_EQ(got, (std::vector<float>{12.5f, 15, 17.5f, 20}));
    EXPECT_TRUE(h.IsRunning());  // waits one more tick, then ends without a call
    w.Ticks(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(got.size(), 4u);
}

TEST(Tweener, ShapesAndTimeBases) {
    TweenWorld w;
    w.SetFrameTime(0.5f);
    w.world.Tick();
    std::vector<float> eased, curved, unscaled;
    int during = 0;
    AnimationCurve half = AnimationCurve::Linear(0, 0, 1, 0.5f);
    w.object.StartRoutine(Tweener::Tween(1, Easing::QuadIn, [&](float r) { eased.push_back(r); }));
    w.object.StartRoutine(Tweener::TweenValue(0, 10, 1, half, [&](float v) { curved.push_back(v); }));
    w.object.StartRoutine(Tweener::TweenUnscaled(1.0f / 30, [&](float r) { unscaled.push_back(r); }));
    w.object.StartRoutine(Tweener::UpdateDuringTime(1, [&] { ++during; }));
    w.Ticks(3);
    // Progress is 0.5 and then 1, and QuadIn squares it: 0.25 and 1.
    EXPECT_EQ(eased, (std::vector<float>{0.25f, 1}));
    // The curve reaches only 0.5 at its end, so the range from 0 to 10 stops at 5: a curve's last
    // value is used as it is and not forced to 1.
    EXPECT_EQ(curved, (std::vector<float>{2.5f, 5}));
    ASSERT_EQ(unscaled.size(), 2u);  // real time: two ticks of 1/60 s
    EXPECT_FLOAT_EQ(unscaled[0], 0.5f);
    EXPECT_EQ(unscaled[1], 1.0f);
    EXPECT_EQ(during, 2);
}

TEST(Tweener, EdgeTimes) {
    TweenWorld w;
    std::vector<float> zero, longFrame, frozen, frozenUnscaled;
    // totalTime 0 or below: ends at its first step without a call.
    auto z = w.object.StartRoutine(Tweener::Tween(0, [&](float r) { zero.push_back(r); }));
    w.object.StartRoutine(Tweener::Tween(-1, [&](float r) { zero.push_back(r); }));
    EXPECT_FALSE(z.IsRunning());
    // One frame longer than the tween delivers 1 at once.
    w.SetFrameTime(2);
    w.world.Tick();
    w.object.StartRoutine(Tweener::Tween(1, [&](float r) { longFrame.push_back(r); }));
    // The frame covers 2 s of a 1 s tween, and the progress is cut to 1 instead of being passed on
    // as 2.
    EXPECT_EQ(longFrame, std::vector<float>{1});
    // A time scale of 0 holds scaled progress; real time goes on.
    w.world.GetClock().SetScale(0);
    w.world.Tick();
    auto f = w.object.StartRoutine(Tweener::Tween(1, [&](float r) { frozen.push_back(r); }));
    w.object.StartRoutine(Tweener::TweenUnscaled(1, [&](float r) { frozenUnscaled.push_back(r); }));
    w.Ticks(70);
    EXPECT_TRUE(zero.empty());
    EXPECT_TRUE(f.IsRunning());
    // One call at the start and one for each of the 70 ticks: a frozen tween keeps calling with
    // the same progress.
    EXPECT_EQ(frozen.size(), 71u);
    EXPECT_EQ(frozen.back(), 0.0f);
    EXPECT_EQ(frozenUnscaled.back(), 1.0f);
    EXPECT_LE(frozenUnscaled.size(), 61u);  // 60 float steps of 1/60 may fall just short of 1
}

TEST(Tweener, DelayedCallRunsInRealTimeAndStoppingLeavesTheTarget) {
    TweenWorld w;
    w.world.GetClock().SetScale(0);
    w.world.Tick();
    int called = 0;
    w.object.StartRoutine(Tweener::DelayedCall(0.5f, [&] { ++called; }));
    // Half a second is 30 frames of 1/60 s. Checking after 29 and 31 ticks leaves room for float
    // rounding in the exact frame.
    w.Ticks(29);
    EXPECT_EQ(called, 0);
    w.Ticks(2);
    EXPECT_EQ(called, 1);

    w.world.GetClock().SetScale(1);
    float last = -1;
    int calls = 0;
    auto h = w.object.StartRoutine(Tweener::TweenValue(0, 1, 1, [&](float v) { last = v, ++calls; }));
    w.Ticks(5);
    h.Stop();
    float stoppedAt = last;
    w.Ticks(100);
    // Stopping neither jumps to the end value nor calls back again.
    EXPECT_EQ(last, stoppedAt);
    // The step at the start plus five ticks.
    EXPECT_EQ(calls, 6);
    EXPECT_LT(stoppedAt, 1);
}

}  // namespace

namespace {

// Awaits a task and writes how it ended. The task is taken by value so that this coroutine owns it
// across its waits, while outcome is a plain pointer and its string must outlive the run. The
// string stays empty until the task ends, and exceptions other than cancellation pass through.
qv::Task<void> AwaitAndRecord(qv::Task<void> task, std::string* outcome) {
    try {
        co_await std::move(task);
        *outcome = "done";
    } catch (const Zelmo::OperationCanceledException&) {
        *outcome = "cancelled";
    }
}

TEST(TweenerAsync, RunsLikeTheRoutineAndEndsCancelledAtItsWait) {
    TweenWorld w;
    w.SetFrameTime(0.25f);
    w.world.Tick();
    std::vector<float> got;
    std::string outcome;
    auto f = qv::StartTask(w.world.Routines(),
                           AwaitAndRecord(Tweener::TweenValueAsync(10, 20, 1, [&](float v) { got.push_back(v); }),
                                          &outcome));
    EXPECT_EQ(got, std::vector<float>{12.5f});
    w.Ticks(5);
    EXPECT_EQ(got, (std::vector<float>{12.5f, 15, 17.5f, 20}));
    EXPECT_EQ(outcome, "done");

    // A cancelled token still gets its first step, then ends as cancelled.
    CancellationTokenSource source;
    // Cancelled before the start: the token is looked at when the task waits, not before its first
    // step.
    source.Cancel();
    int calls = 0;
    std::string cancelled;
    qv::StartTask(w.world.Routines(), AwaitAndRecord(Tweener::TweenAsync(1, [&](float) { ++calls; }, source.Token()),
                                                     &cancelled));
    w.Ticks(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled, "cancelled");

    // Cancelled mid-run: the target keeps its last value and the delayed call never runs.
    CancellationTokenSource mid;
    float last = -1;
    int delayed = 0;
    std::string midOutcome, delayOutcome;
    qv::StartTask(w.world.Routines(),
                  AwaitAndRecord(Tweener::TweenValueAsync(0, 1, 1, [&](float v) { last = v; }, mid.Token()), &midOutcome));
    qv::StartTask(w.world.Routines(),
                  AwaitAndRecord(Tweener::DelayedCallAsync(0.6f, [&] { ++delayed; }, mid.Token()), &delayOutcome));
    w.Ticks(1);
    // By now the tween has taken two steps of 0.25 s and stands at 0.5, and the delayed call is
    // still waiting because 0.5 s is less than its 0.6.
    mid.Cancel();
    w.Ticks(5);
    EXPECT_FLOAT_EQ(last, 0.5f);
    EXPECT_EQ(midOutcome, "cancelled");
    EXPECT_EQ(delayOutcome, "cancelled");
    EXPECT_EQ(delayed, 0);
}

TEST(TweenerAsync, DelayedCallAsyncWaitsForScaledTime) {
    TweenWorld w;
    w.world.GetClock().SetScale(0);
    w.world.Tick();
    int called = 0;
    qv::StartTask(w.world.Routines(), Tweener::DelayedCallAsync(0.1f, [&] { ++called; }));
    // Sixty ticks are a full real second, ten times the delay, yet no scaled time has passed.
    // DelayedCall would have run by now, as it counts real time.
    w.Ticks(60);
    EXPECT_EQ(called, 0);
    w.world.GetClock().SetScale(1);
    // At scale 1 the 0.1 s delay takes six frames; two more allow for rounding.
    w.Ticks(8);
    EXPECT_EQ(called, 1);
}

TEST(TweenerCanvasGroup, FadesEndExactly) {
    TweenWorld w;
    auto& group = w.object.AddComponent<qv::ui::CanvasGroup>();
    group.SetAlpha(0.3f);
    w.object.StartRoutine(Tweener::TweenAlphaToZero(group, 0.5f));
    // The fade lasts 30 frames; the spare ticks let it finish, and its last step lands on the end
    // value exactly, so the alpha is compared without a tolerance.
    w.Ticks(40);
    EXPECT_EQ(group.Alpha(), 0.0f);
    w.object.StartRoutine(Tweener::TweenAlphaToOneUnscaled(group, 0.5f));
    // The first step has already run inside StartRoutine, so the alpha has left 0 before any tick.
    EXPECT_GT(group.Alpha(), 0.0f);
    w.Ticks(40);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // A group destroyed mid-fade ends the run quietly.
    auto& other = w.world.CreateObject("Fading");
    auto& doomed = other.AddComponent<qv::ui::CanvasGroup>();
    w.object.StartRoutine(Tweener::TweenAlphaToZero(doomed, 1));
    // Destroyed while the routine, which runs on another object, still refers to the group. There
    // is no value to compare afterwards: the test passes if the ticks run through.
    other.Destroy();
    w.Ticks(3);
}

}  // namespace
