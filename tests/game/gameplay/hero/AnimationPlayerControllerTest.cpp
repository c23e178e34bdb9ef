/*
 * Tests the player that maps animation triggers to clips and speeds on an animator, picks fade
 * times between them and runs two-clip sequences as routines. The fixture registers a small table
 * of animations and fades, and the tests advance time by ticking the world. Sequences run on the
 * body, not on the player, so they must notice by themselves when their first clip is replaced or
 * stopped, or when the player is destroyed. Clip lengths and tick counts belong together: at 60
 * ticks a second, the 0.4 s Damage clip takes 24 ticks.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/gameplay/hero/AnimationPlayerController.h"
#include "tests/game/gameplay/hero/TestBody.h"

#include <gtest/gtest.h>

namespace Game::test::hero {
namespace {

using T = AnimationTrigger;

class AnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each animation gives a trigger, a clip name and a speed; Attack plays a clip of another
        // name. A fade whose last field is true also serves the reverse direction, and ANY matches
        // whatever trigger is on that side. The closing 0.2 is the fade used when no entry
        // matches.
        player.Initialize(std::vector<AnimationData>{{T::Idle, "Idle", 1}, {T::Running, "Running", 1.5f}, {T::Damage, "Damage", 1},
                                                     {T::Dying, "Dying", 1}, {T::Attack, "Happiness", 2}},
                          std::vector<AnimationFadeData>{{T::Idle, T::Attack, 0.1f, true}, {T::ANY, T::Dying, 0.05f, false},
                                                         {T::Attack, T::ANY, 0.3f, false}},
                          0.2f);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    // Declared in order of need: the body comes from the world, the animator from the body, and
    // the player works on that animator. Reordering these would use references before they are
    // set.
    qv::World world{1};
    qv::AnimationSystem animation{world};
    qv::GameObject& body = world.CreateObject("Body");
    qv::Animator& animator = AddTestAnimator(body);
    AnimationPlayerController player{animator};
};

TEST_F(AnimationPlayerTest, FadesComeFromTheExactPairThenTheSourceThenTheTargetThenTheDefault) {
    struct Case {
        T from, to;
        float fade;
    };
    // Attack to Idle gets 0.1 from the reversed Idle entry, ahead of the 0.3 for leaving Attack.
    // Attack to Dying matches two wildcard entries, and the source's 0.3 beats the target's 0.05.
    for (const Case& c : {Case{T::Idle, T::Attack, 0.1f}, Case{T::Attack, T::Idle, 0.1f}, Case{T::Attack, T::Dying, 0.3f},
                          Case{T::Running, T::Dying, 0.05f}, Case{T::Running, T::Idle, 0.2f}, Case{T::Unknown, T::Running, 0.2f}})
        EXPECT_FLOAT_EQ(player.GetFadeDuration(c.from, c.to), c.fade)
            << AnimationTriggerName(c.from) << " -> " << AnimationTriggerName(c.to);
}

TEST_F(AnimationPlayerTest, PlaySetsTheEntrysSpeedAndCutKeepsTheLastOne) {
    EXPECT_EQ(player.CurrentTrigger(), T::Unknown);
    player.Play(T::Running);
    EXPECT_EQ(animator.CurrentClip(), "Running");
    EXPECT_FLOAT_EQ(animator.speed, 1.5f);
    // Idle is registered with speed 1, yet the animator stays at Running's 1.5: a cut changes the
    // clip and the trigger but not the speed.
    player.PlayImmediately(T::Idle);
    EXPECT_EQ(player.CurrentTrigger(), T::Idle);
    EXPECT_FLOAT_EQ(animator.speed, 1.5f);
    EXPECT_THROW(player.Play(T::Posing), std::out_of_range);
}

TEST_F(AnimationPlayerTest, StopEndsEveryClipAndFreesAWaiter) {
    bool resumed = false;
    // The player and the flag are parameters because a coroutine copies its parameters into its
    // own frame, while captures would stay in the lambda object.
    auto wait = [](AnimationPlayerController* p, bool* done) -> qv::Routine {
        co_await p->PlaySequenceWithFade(T::Damage, T::Running);
        *done = true;
    };
    body.StartRoutine(wait(&player, &resumed));
    // Three ticks are about 0.05 s, so Damage is still playing and the sequence is still waiting
    // when Stop arrives.
    Ticks(3);
    player.Stop();
    Ticks(2);
    EXPECT_TRUE(animator.CurrentClip().empty());
    EXPECT_TRUE(animator.IsDone());
    EXPECT_TRUE(resumed) << "a sequence waiting for its first clip ends, and does not play the second";
    player.Play(T::Running);
    Ticks(1);
    EXPECT_EQ(animator.CurrentClip(), "Running");
    EXPECT_GT(animator.CurrentTime(), 0);
}

TEST_F(AnimationPlayerTest, ASecondRegistrationKeepsTheFirstAndLogsOnce) {
    qv::LogCapture errors(qv::LogLevel::Error);
    player.RegisterAnimation(T::Idle, "Posing", 1);
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("Animation with trigger \"Idle\" is already registered."), std::string::npos);
    player.Play(T::Idle);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    // A duplicate transition throws, unlike a duplicate animation, which is logged and ignored.
    EXPECT_THROW(player.AddTransition(T::Idle, T::Attack, AnimationFadeData(T::Idle, T::Attack, 1, false)), std::invalid_argument);
}

TEST_F(AnimationPlayerTest, SequenceWithFadeStartsTheSecondSoItsFadeEndsWithTheFirst) {
    // Damage lasts 0.4 s; the fade into Dying is 0.05 s, so Dying starts about 0.35 s in.
    body.StartRoutine(player.PlaySequenceWithFade(T::Damage, T::Dying));
    EXPECT_EQ(animator.CurrentClip(), "Damage");
    Ticks(19);  // 0.317 s
    EXPECT_EQ(animator.CurrentClip(), "Damage");
    Ticks(3);  // 0.367 s
    EXPECT_EQ(animator.CurrentClip(), "Dying");

    // A first clip shorter than the fade hands over on its first check, at once.
    animator.AddClip(MakeClip("Blink", 0.1f, false));
    player.RegisterAnimation(T::Winning, "Blink", 1);  // 0.1 s, below the default fade of 0.2 s
    // No tick follows before the check: StartRoutine runs the routine up to its first wait, and
    // here the handover comes before any wait.
    body.StartRoutine(player.PlaySequenceWithFade(T::Winning, T::Idle));
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST_F(AnimationPlayerTest, SequencesEndWhenTheFirstIsReplacedOrThePlayerGoes) {
    body.StartRoutine(player.PlaySequenceWithFade(T::Damage, T::Dying));
    player.Play(T::Idle);
    // 40 ticks are about 0.67 s, well past the point where Dying would have begun had the sequence
    // gone on.
    Ticks(40);
    EXPECT_EQ(animator.CurrentClip(), "Idle");

    // Without a fade the second follows the end of the first...
    body.StartRoutine(player.PlaySequence(T::Damage, T::Running));
    // 26 ticks are about 0.43 s, just beyond the end of Damage.
    Ticks(26);
    EXPECT_EQ(animator.CurrentClip(), "Running");
    // ...but not a first that was cut: a monster killed while taking damage stays dying.
    body.StartRoutine(player.PlaySequence(T::Damage, T::Running));
    Ticks(5);
    player.Play(T::Dying);
    Ticks(40);
    EXPECT_EQ(animator.CurrentClip(), "Dying");

    // A second player on the same animator can be destroyed while its sequence is pending. The
    // body still owns the routine, which must end without touching the dead player, so Damage
    // remains the current clip.
    auto gone = std::make_unique<AnimationPlayerController>(animator);
    gone->RegisterAnimation(T::Damage, "Damage", 1);
    gone->RegisterAnimation(T::Dying, "Dying", 1);
    body.StartRoutine(gone->PlaySequence(T::Damage, T::Dying));
    gone.reset();
    Ticks(40);
    EXPECT_EQ(animator.CurrentClip(), "Damage");
}

}  // namespace
}  // namespace Game::test::hero
