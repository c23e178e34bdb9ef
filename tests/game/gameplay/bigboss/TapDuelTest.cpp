/*
 * Runs the tap duel by itself, skipping the exchange of shots that normally comes before it.
 * StartDuel puts the model into battle and sends BattleMiddle; from there taps push the progress
 * up and a drain pulls it down until it reaches 1 or 0. Expected values are computed from the
 * attack settings, with waits built from the same durations. The outcome is read from the journal,
 * where a win or a loss must appear at most once per duel.
 */
#include "tests/game/gameplay/bigboss/BigBossFixture.h"

namespace Game::test::bigboss {
namespace {

class TapDuelTest : public BigBossFixture {
protected:
    /// Starts the duel as the exchange's end does; the level is in battle from the exchange on.
    AttackEffectController& StartDuel(Zelmo::ContextBase& context) {
        // The state matters later as well: a revive restarts the duel when the level is in battle
        // and leaves it alone otherwise.
        model->LevelState = LevelState::Battle;
        model->BossPosition = {0, 2, 12};
        Dispatch(context, BigBossEvents::BattleMiddle);
        return Get<AttackEffectController>(context);
    }
};

TEST_F(TapDuelTest, TapsCountFromTheFirstFrameWhileTheDrainEasesIn) {
    auto& context = StartBossLevel(4);
    auto& duel = StartDuel(context);
    EXPECT_EQ(duel.CurrentState(), AttackEffectController::State::Battle);
    EXPECT_TRUE(beam->Owner().ActiveSelf());
    EXPECT_EQ(Count("AttackStarted"), 0u) << "the beam is still growing";
    Tap(context);
    // No tick lies between the start and this check, so the progress is exactly the starting value
    // plus one step, with no drain to allow for.
    EXPECT_FLOAT_EQ(duel.Progress(), attackSettings.StatProgressValue + attackSettings.PowerIncreaseStep);
    EXPECT_FLOAT_EQ(duel.DecreasePowerMultiplier(), 0);

    Seconds(attackSettings.ShowDuration + 0.05);
    EXPECT_EQ(Count("AttackStarted"), 1u);
    // The drain's factor comes up after the beam has grown, so a second show duration has to pass
    // before it is at 1.
    Seconds(attackSettings.ShowDuration);
    EXPECT_FLOAT_EQ(duel.DecreasePowerMultiplier(), 1);
    // The beam runs from the companion's shot point to the boss.
    EXPECT_NEAR(beam->Distance(), glm::length(model->BossPosition - Companion()->ShotPosition()), 1e-3f);
}

TEST_F(TapDuelTest, TheDrainFollowsTheCompanionsSizeAndAggressiveEnemiesDrainAtTheSmallRate) {
    struct Case {
        MonsterSize size;
        bool aggressive;
        float speed;
    };
    // The smaller the companion, the faster the drain. The last case is Large but expects Small's
    // rate, which shows that the aggressive flag overrides the size.
    for (const Case c : {Case{MonsterSize::Small, false, attackSettings.PowerHighDecreaseSpeed},
                         Case{MonsterSize::Medium, false, attackSettings.PowerMediumDecreaseSpeed},
                         Case{MonsterSize::Large, false, attackSettings.PowerLowDecreaseSpeed},
                         Case{MonsterSize::Large, true, attackSettings.PowerHighDecreaseSpeed}}) {
        SCOPED_TRACE(fmt::format("{} aggressive {}", qv::EnumName(c.size), c.aggressive));
        auto& context = StartBossLevel(4);
        auto& duel = StartDuel(context);
        Seconds(2 * attackSettings.ShowDuration + 0.1);  // the drain at its full factor
        // Written to the model once the duel is running, so the drain has to take the size from
        // there as it goes and not keep the one it started with.
        model->CompanionSize = c.size;
        model->IsAggressiveEnemies = c.aggressive;
        const float before = duel.Progress();
        Seconds(0.5);
        // Half a second at full factor costs half the speed: a speed of 0.2 would take 0.1 off the
        // progress.
        EXPECT_NEAR(before - duel.Progress(), c.speed * 0.5f, 1e-3f);
        // The model is shared by the cases, so the flag must not carry over into the next one.
        model->IsAggressiveEnemies = false;
        context.Owner().Destroy();
        Ticks(1);
        // The next pass spawns a new companion, and Companion() picks the first in the list.
        model->GoodMonsters.clear();
        model->SquadMonsters.clear();
        model->SquadHashSet.clear();
    }
}

TEST_F(TapDuelTest, UntappedTheBeamFallsBackFasterOnceTheBossIsAngryAndTheDuelIsLost) {
    auto& context = StartBossLevel(4);
    auto& duel = StartDuel(context);
    // Keep it alive with taps until the boss grows angry, then watch the drain's factor climb.
    for (int tick = 0; !duel.IsTimeout() && tick < 60 * 20; ++tick) {
        if (tick % 20 == 0) Tap(context);  // three a second: a little less than the small companion's drain
        Ticks(1);
    }
    // Tells the two ways out of the loop apart: the boss grew angry, or the cap of 1200 ticks,
    // twenty seconds, ran out.
    ASSERT_TRUE(duel.IsTimeout());
    // The taps have to have kept the duel undecided, or there would be no factor left to watch.
    ASSERT_EQ(duel.CurrentState(), AttackEffectController::State::Battle);
    const float factor = duel.DecreasePowerMultiplier();
    Seconds(0.5);
    // Half a second should add 0.5 times the angry speed; asking for 0.45 leaves room for a few
    // ticks.
    EXPECT_GT(duel.DecreasePowerMultiplier(), factor + attackSettings.BossAngrySpeed * 0.45f);
    // Without further taps the progress runs down to zero; the loop ends as soon as the duel
    // switches itself off, or after thirty seconds.
    for (int i = 0; i < 60 * 30 && duel.CurrentState() != AttackEffectController::State::Disabled; ++i) Ticks(1);
    EXPECT_FLOAT_EQ(duel.Progress(), 0);
    EXPECT_EQ(Count("BattleFailed"), 1u);
    EXPECT_EQ(Count("BattleWin"), 0u);
    EXPECT_EQ(Companion()->State(), MonsterState::DeadOnBattle) << "the companion falls with the lost duel";
    Seconds(attackSettings.HideDuration + attackSettings.HideDelay + 0.1);
    EXPECT_FALSE(beam->Owner().ActiveSelf());
}

TEST_F(TapDuelTest, TheTapThatReachesTheBossWinsOnceAndLaterTapsDoNothing) {
    // From 0.5 the taps give 0.75 and 1. These values are exact in binary floating point, so the
    // second tap lands on the end and not just short of it.
    attackSettings.PowerIncreaseStep = 0.25f;  // two taps from the middle land exactly on 1
    auto& context = StartBossLevel(4);
    auto& duel = StartDuel(context);
    Tap(context);
    Tap(context);
    // Both taps came within one tick, so no drain was taken off between them.
    EXPECT_FLOAT_EQ(duel.Progress(), 1);
    EXPECT_EQ(Count("BattleWin"), 1u);
    Tap(context);
    Seconds(1);
    EXPECT_EQ(Count("BattleWin"), 1u);
    EXPECT_EQ(Count("BattleFailed"), 0u);
}

TEST_F(TapDuelTest, ARevivedDuelReplaysByItselfIgnoringTapsAndIsWon) {
    auto& context = StartBossLevel(4);
    auto& duel = StartDuel(context);
    // Nobody taps, so the drain alone loses the duel; the cap is thirty seconds of ticks.
    for (int i = 0; i < 60 * 30 && Count("BattleFailed") == 0; ++i) Ticks(1);
    ASSERT_EQ(Count("BattleFailed"), 1u);
    // The level state turns the lost battle back into a battle before anyone hears the revive.
    model->LevelState = LevelState::Battle;
    Dispatch(context, LevelEvents::Revive);
    EXPECT_TRUE(duel.IsAutoMode());
    // The beam is away during the revive delay and the replay begins after it.
    EXPECT_FALSE(beam->Owner().ActiveSelf());
    Seconds(attackSettings.ReviveDelay + 0.05);
    ASSERT_EQ(duel.CurrentState(), AttackEffectController::State::Battle);
    const float start = duel.Progress();
    Tap(context);
    EXPECT_FLOAT_EQ(duel.Progress(), start) << "taps do nothing in the replay";
    Seconds(1);
    // In the replay the step acts as a rate per second, so one second adds one step.
    EXPECT_NEAR(duel.Progress(), start + attackSettings.PowerAutoIncreaseStep, 0.02f);
    // The whole way from the start to 1 at that rate: from 0.5 at 0.25 a second it would be two
    // seconds. One second has already run, which leaves that much to spare.
    Seconds((1 - attackSettings.StatProgressValue) / attackSettings.PowerAutoIncreaseStep);
    EXPECT_EQ(Count("BattleWin"), 1u);
    // Still the one from the lost duel; the replay adds none.
    EXPECT_EQ(Count("BattleFailed"), 1u);
}

TEST_F(TapDuelTest, ARestartMidDuelHidesTheBeamAtOnceWithNoOutcome) {
    auto& context = StartBossLevel(4);
    auto& duel = StartDuel(context);
    Seconds(0.5);
    Dispatch(context, LevelEvents::Restart);
    EXPECT_FALSE(beam->Owner().ActiveSelf());
    EXPECT_EQ(duel.CurrentState(), AttackEffectController::State::Disabled);
    EXPECT_FLOAT_EQ(duel.Progress(), attackSettings.StatProgressValue);
    // Long enough for an untapped duel to be lost, had it gone on unseen.
    Seconds(30);
    EXPECT_EQ(Count("BattleWin") + Count("BattleFailed"), 0u);

    // A revive after a track death (the level is not in battle) leaves the duel alone.
    model->LevelState = LevelState::Gameplay;
    Dispatch(context, LevelEvents::Revive);
    Seconds(1);
    EXPECT_EQ(duel.CurrentState(), AttackEffectController::State::Disabled);
}

}  // namespace
}  // namespace Game::test::bigboss
