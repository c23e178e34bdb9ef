/*
 * Checks the tween components, some by handing them times directly and some by running their play
 * routines on a ticking world. A time counts from the start of the play, delay included; the base
 * turns it into a ratio, and the concrete tween turns the ratio into a value on its target.
 * ProbeTween records both ends of that path. Groups and links pass a shifted or scaled time on to
 * other tweens, so their tests read the times the inner probes received.
 */
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/TweenCanvasInteractable.h"
#include "framework/animation/TweenExtensions.h"
#include "framework/animation/TweenGroup.h"
#include "framework/animation/TweenGroupAnchoredPositionY.h"
#include "framework/animation/TweenLink.h"
#include "framework/animation/TweenNumericTextInt.h"
#include "framework/animation/TweenParticlesStart.h"
#include "framework/animation/TweenRotation.h"
#include "framework/animation/TweenScale.h"
#include "framework/animation/TweenShakeRotationY.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zelmo;

namespace {

/// Records every time and ratio it is given.
class ProbeTween : public TweenFloatBase {
public:
    // Times grow with every UpdateTime call, ratios only when the base decides to write, so an
    // empty ratios list after an update means the write was skipped.
    std::vector<float> times, ratios;
    void UpdateTime(float time) override {
        times.push_back(time);
        // The base computes the ratio and calls UpdateValue from here; without this call no ratio
        // would be recorded.
        TweenFloatBase::UpdateTime(time);
    }
    qv::GameObject* GetSceneObject() override { return &Owner(); }

protected:
    void UpdateValue(float ratio) override { ratios.push_back(ratio); }
};

struct Fixture {
    // Must stay declared before root: members are initialised in order, and root is created in
    // this world.
    qv::World world;
    qv::GameObject& root = world.CreateObject("Root");
    Fixture() { world.Tick(); }
};

TEST(TweenSingleBase, CyclesDelaysAndRepeatedTimes) {
    Fixture f;
    auto& t = f.root.AddComponent<ProbeTween>();
    t.SetTimings({1, 0.5f});
    t.SetCycles(3);
    // The delay counts once and the duration once per cycle: 0.5 + 3 * 1 = 3.5.
    EXPECT_FLOAT_EQ(t.GetDuration(), 3.5f);
    struct Case {
        float time, ratio;
    } cases[] = {{0.5f, 0}, {1.25f, 0.75f}, {1.5f, 0}, {3.5f, 1}, {9, 1}, {0.2f, 0}};
    // The order of the cases matters, as the tween remembers its last progress. Time 1.25 is 0.75
    // into the first cycle; 1.5 is exactly one cycle in and already reads as the start of the
    // second, but 3.5 ends the last cycle and stays at 1. The final 0.2 goes back into the delay,
    // which gives 0.
    for (auto c : cases) {
        t.ratios.clear();
        t.UpdateTime(c.time);
        float last = t.ratios.empty() ? -1 : t.ratios.back();
        // A repeated progress writes nothing: 9 gives the 1 that 3.5 already wrote.
        if (c.time == 9) EXPECT_TRUE(t.ratios.empty());
        else EXPECT_FLOAT_EQ(last, c.ratio) << c.time;
    }
    t.ratios.clear();
    t.UpdateTime(0.3f);  // progress 0 again: nothing
    EXPECT_TRUE(t.ratios.empty());

    auto& instant = f.root.AddComponent<ProbeTween>();
    instant.SetTimings({0, 0.25f});
    // Still inside the delay, so the ratio is 0; the next call reaches the end of the delay and
    // jumps straight to 1.
    instant.UpdateTime(0.1f);
    instant.UpdateTime(0.25f);
    EXPECT_EQ(instant.ratios, (std::vector<float>{0, 1}));  // Duration 0: no division by zero
}

TEST(TweenSingleBase, EasingAndCurveAreResolvedOnce) {
    Fixture f;
    auto& scale = f.root.AddComponent<TweenScale>();
    scale.SetTarget(f.root);
    scale.SetValue({0, 2});
    scale.SetTimings({1, 0});
    scale.SetEasing(EasingType::Curve);
    scale.SetCurve(AnimationCurve::Linear(0, 0, 1, 0.5f));
    scale.RewindToEnd();
    EXPECT_FLOAT_EQ(f.root.LocalScale().x, 1);  // the curve ends at 0.5: halfway
    scale.SetEasing(EasingType::QuadIn);          // too late: the curve stays
    scale.UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(f.root.LocalScale().y, 0.5f);
}

TEST(TweenRotation, TurnsTheShortWayThroughZero) {
    Fixture f;
    auto& rot = f.root.AddComponent<TweenRotation>();
    rot.SetTarget(f.root);
    rot.SetValues({0, 350, 0}, {0, 10, 0});
    rot.SetTimings({1, 0});
    rot.UpdateTime(0.5f);
    float yaw = f.root.LocalEulerAngles().y;
    // The short way from 350 to 10 is 20 degrees, with its middle at 0; the long way would pass
    // 180 here. Rounding may leave the angle just below 360, so both sides of zero are accepted.
    EXPECT_TRUE(yaw < 0.01f || yaw > 359.99f) << yaw;
    rot.RewindToEnd();
    EXPECT_NEAR(f.root.LocalEulerAngles().y, 10, 1e-3f);
}

TEST(TweenShakeRotationY, DecaysToRestKeepingTheOtherAngles) {
    Fixture f;
    f.root.SetLocalEulerAngles({0, 0, 30});
    auto& shake = f.root.AddComponent<TweenShakeRotationY>();
    shake.SetTarget(f.root);
    shake.SetTimings({1, 0});
    shake.UpdateTime(0.125f);  // sin(4 pi / 8) = 1: (1 - 0.125) * 10
    EXPECT_NEAR(f.root.LocalEulerAngles().y, 8.75f, 1e-3f);
    EXPECT_NEAR(f.root.LocalEulerAngles().z, 30, 1e-3f);
    shake.RewindToEnd();
    float y = f.root.LocalEulerAngles().y;
    // The rest angle 0 may also read back as slightly less than 360.
    EXPECT_TRUE(y < 1e-3f || y > 360 - 1e-3f);
}

TEST(TweenNumericTextInt, CountsUpByCeilingAndWritesOnlyChanges) {
    Fixture f;
    auto& text = f.root.AddComponent<qv::ui::Text>();
    text.SetText("keep");
    auto& count = f.root.AddComponent<TweenNumericTextInt>();
    count.SetTarget(text);
    count.SetTimings({1, 0});
    count.SetValue(-1, 9);
    count.UpdateTime(0);  // -1 equals the remembered -1: no text yet
    EXPECT_EQ(text.GetText(), "keep");
    count.SetValue(0, 10);
    count.UpdateTime(0.01f);
    // A ratio of 0.01 between 0 and 10 is 0.1, which the ceiling lifts to 1; rounding to nearest
    // would give 0.
    EXPECT_EQ(text.GetText(), "1");
    count.RewindToEnd();
    EXPECT_EQ(text.GetText(), "10");
}

TEST(TweenGroup, StaggersAndScalesItsChildren) {
    Fixture f;
    std::vector<ProbeTween*> children;
    for (int i = 0; i < 3; ++i) {
        auto& c = f.root.CreateChild("c").AddComponent<ProbeTween>();
        c.SetTimings({1, 0});
        children.push_back(&c);
    }
    auto& group = f.root.AddComponent<TweenGroup>();
    // Never played: the cached duration is 0, so the end is every child's start.
    group.UpdateTweensFromChildren();
    ASSERT_EQ(group.Tweens().size(), 3u);
    group.RewindToEnd();
    EXPECT_EQ(children[2]->times.back(), 0);

    group.SetGroupItemDelay(0.1f);
    group.SetTimeScale(2);
    // Starting a play hands out the delays 0, 0.1 and 0.2 and refreshes the cached duration, so
    // the item delay and time scale are set before it.
    group.OnStartPlaying();
    EXPECT_FLOAT_EQ(children[1]->GroupDelay, 0.1f);
    EXPECT_FLOAT_EQ(children[2]->GetDuration(), 1.2f);
    // The last child ends at 0.2 + 1 = 1.2 on the children's clock, which a time scale of 2 plays
    // in 0.6.
    EXPECT_FLOAT_EQ(group.GetDuration(), 0.6f);
    group.UpdateTime(0.25f);
    // Children get the group's time multiplied by the scale, 0.25 * 2 = 0.5, and take off their
    // own delays themselves.
    for (auto* c : children) EXPECT_FLOAT_EQ(c->times.back(), 0.5f);
    group.UpdateTime(5);
    // Time 5 is held at the group's end, 0.6 * 2 = 1.2, and even the first child gets that time
    // although it finishes at 1.
    EXPECT_FLOAT_EQ(children[0]->times.back(), 1.2f);
}

TEST(TweenGroupAnchoredPositionY, StaggersOneRange) {
    Fixture f;
    std::vector<qv::ui::RectTransform*> rects;
    for (int i = 0; i < 3; ++i) rects.push_back(&f.root.CreateChild("r").AddComponent<qv::ui::RectTransform>());
    auto& tween = f.root.AddComponent<TweenGroupAnchoredPositionY>();
    tween.SetTargets(rects);
    tween.SetValue({0, 100});
    tween.SetTimings({1, 0.5f});
    tween.SetGroupItemDelay(0.2f);
    // The shared delay, one duration and two item steps: 0.5 + 1 + 2 * 0.2 = 1.9.
    EXPECT_FLOAT_EQ(tween.GetDuration(), 1.9f);
    struct Case {
        float time, y1;
    } cases[] = {{0.7f, 0}, {1.2f, 50}, {1.7f, 100}, {2, 100}};
    // The second rect moves from 0.5 + 0.2 = 0.7 until 1.7, so 1.2 is its halfway point, and times
    // past the end keep it at 100.
    for (auto c : cases) {
        tween.UpdateTime(c.time);
        EXPECT_NEAR(rects[1]->AnchoredPosition().y, c.y1, 1e-3f) << c.time;
    }
}

TEST(TweenPlay, RoutinesApplyBothEndsAndCompleteInTheLastStep) {
    Fixture f;
    auto& t = f.root.AddComponent<ProbeTween>();
    t.SetTimings({0.05f, 0});
    int completed = 0;
    f.root.StartRoutine(t.AnimationRoutine([&] { ++completed; }));
    // The routine runs up to its first wait inside StartRoutine, so the start has been applied
    // before the world ticks.
    ASSERT_GE(t.times.size(), 2u);
    EXPECT_EQ(t.times[0], 0);
    EXPECT_EQ(t.times[1], 0);
    // A play of 0.05 s takes about three frames of 1/60 s; the spare ticks also show that
    // completion is reported just once.
    for (int i = 0; i < 5; ++i) f.world.Tick();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t.times.back(), 0.05f);
    EXPECT_EQ(t.ratios.back(), 1);

    t.times.clear();
    f.root.StartRoutine(t.ReversedAnimationRoutine([&] { ++completed; }));
    for (int i = 0; i < 5; ++i) f.world.Tick();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t.times.back(), 0);
    EXPECT_EQ(t.ratios.back(), 0);
}

TEST(TweenCanvasInteractable, SwitchesAtTheEndOfAPlay) {
    Fixture f;
    auto& group = f.root.AddComponent<qv::ui::CanvasGroup>();
    auto& tween = f.root.AddComponent<TweenCanvasInteractable>();
    tween.SetTarget(group);
    tween.SetDuration(0.05f);
    tween.SetTargetValue(true);
    f.root.StartRoutine(tween.AnimationRoutine());
    // Starting the play writes the opposite of the target value to both flags, and the target
    // itself comes only at the end.
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    for (int i = 0; i < 5; ++i) f.world.Tick();
    EXPECT_TRUE(group.Interactable());

    f.root.StartRoutine(tween.ReversedAnimationRoutine());
    EXPECT_TRUE(group.Interactable());  // the first frame applies the end
    f.world.Tick();
    // One frame back from the end is enough: the reversed play leaves the target value at once,
    // not after the whole 0.05 s.
    EXPECT_FALSE(group.Interactable());
}

TEST(TweenParticlesStart, PlaysOncePerPlay) {
    Fixture f;
    auto& fx = f.root.CreateChild("fx");
    auto& emitter = fx.AddComponent<qv::ParticleEmitter>(qv::ParticleEmitter::Sparkles());
    emitter.SetEmitting(true);
    auto& start = f.root.AddComponent<TweenParticlesStart>();
    start.SetTarget(fx);
    start.SetDelay(0.5f);
    start.OnStartPlaying();
    // Starting a play stops an emitter that was already running, so the effect can begin when the
    // delay is over.
    EXPECT_FALSE(emitter.IsEmitting());
    start.UpdateTime(0.2f);
    EXPECT_FALSE(start.IsPlayed());
    start.RewindToEnd();
    EXPECT_TRUE(start.IsPlayed());
    // An emitter whose rate is 0 has nothing to emit continuously, so the expected state follows
    // its settings.
    EXPECT_EQ(emitter.IsEmitting(), emitter.settings.rate > 0);
    start.OnStartPlaying();
    EXPECT_FALSE(start.IsPlayed());
}

TEST(TweenLinkAndExtensions, DelayAndSafeRewinds) {
    Fixture f;
    auto& inner = f.root.AddComponent<ProbeTween>();
    inner.SetTimings({1, 0});
    auto& link = f.root.AddComponent<TweenLink>();
    link.SetTween(inner);
    link.SetDelay(0.5f);
    EXPECT_FLOAT_EQ(link.GetDuration(), 1.5f);
    link.UpdateTime(0.2f);
    // Inside the link's delay the inner tween is held at 0 and is not given the negative time 0.2
    // - 0.5.
    EXPECT_EQ(inner.times.back(), 0);
    link.UpdateTime(1);
    EXPECT_FLOAT_EQ(inner.times.back(), 0.5f);
    TweenExtensions::SafeRewindToEnd(qv::Handle<Tween>(&link));
    EXPECT_FLOAT_EQ(inner.times.back(), 1);
    TweenExtensions::SafeRewindToStart(qv::Handle<Tween>());  // empty: nothing
}

}  // namespace
