/*
 * Plays a boss level from the hero's arrival at the arena up to the hand-over to the duel, and
 * checks it through the event journal, the popup queue and the health of the two monsters. The
 * tests about the exchange go through ReachArena and then let time run for lengths computed from
 * the boss settings. Arenas have to be in the model before StartBossLevel, because that call
 * already sends Loaded and Started.
 */
#include "tests/game/gameplay/bigboss/BigBossFixture.h"

namespace Game::test::bigboss {
namespace {

class BigBossBattleTest : public BigBossFixture {
protected:
    /// The hero is at the arena; the companion walks into its place there.
    void ReachArena(Zelmo::ContextBase& context) {
        // Set before the event goes out, so that its listeners already find the hero in battle.
        model->HeroState = HeroState::Battle;
        Dispatch(context, GameEvents::ArenaReached);
        // Stops at the first tick on which the walk is over; the cap of 600 ticks, ten seconds,
        // keeps a companion that never arrives from hanging the test.
        for (int i = 0; i < 600 && model->IsArenaReaching(); ++i) Ticks(1);
        // A fatal check returns from this helper alone, so the calling test carries on after a
        // failure here.
        ASSERT_FALSE(model->IsArenaReaching());
    }
    // Matches whole lines and keeps their order and repeats, so an entry with a number, such as
    // Growth 1.000, would have to be given in full.
    std::vector<std::string> Lines(std::initializer_list<const char*> keep) const {
        std::vector<std::string> lines;
        for (const auto& line : journal)
            if (std::find(keep.begin(), keep.end(), line) != keep.end()) lines.push_back(line);
        return lines;
    }
};

TEST_F(BigBossBattleTest, TheBossStandsAtTheLastArenaFacingBackDownTheTrack) {
    model->ActiveArenasData = {ArenaTransformData{{0, 0, 60}, qv::IdentityQuat()},
                               ArenaTransformData{{10, 0, 180}, qv::EulerToQuat({0, 90, 0})}};
    auto& context = StartBossLevel(4);
    auto& controller = Get<BigBossController>(context);
    ASSERT_NE(controller.BossView(), nullptr);
    EXPECT_TRUE(boss->Owner().ActiveSelf());
    // The boss fought is the one the level loader picked and loaded; picking again would count a second
    // appearance and could bring a boss whose model was never loaded.
    EXPECT_EQ(controller.BossModel().Type, MonsterType::Dog);
    EXPECT_EQ(controller.BossModel().State, MonsterState::Battle);
    const qv::Vec3 offset = bossSettings.ArenaOffset.Value();
    // The offset is turned with the arena before it is added: at a yaw of 90 an offset of (0, 0,
    // 3) would become (3, 0, 0).
    const qv::Vec3 expected = qv::Vec3{10, 0, 180} + qv::EulerToQuat({0, 90, 0}) * offset;
    EXPECT_NEAR(glm::length(boss->Owner().Position() - expected), 0, 1e-3f);
    // The arena's yaw of 90 plus a half turn gives 270.
    EXPECT_NEAR(qv::QuatToEuler(boss->Owner().Rotation()).y, 270, 1e-2f);
    EXPECT_FLOAT_EQ(boss->Owner().LocalScale().x, bossSettings.BossScale);
    Ticks(1);
    EXPECT_NEAR(glm::length(model->BossPosition - controller.BossView()->ShotPoint().Position()), 0, 1e-4f);
}

TEST_F(BigBossBattleTest, TheExchangeTradesBattleCyclesOfHitsThenHandsOverToTheDuel) {
    auto& context = StartBossLevel(4);
    Dispatch(context, GameEvents::FastFighting);
    Dispatch(context, LevelEvents::Revive);  // a Large companion: no upgrade popup
    auto& controller = Get<BigBossController>(context);
    journal.clear();
    ReachArena(context);
    EXPECT_TRUE(popups.queue.empty());
    EXPECT_TRUE(caption->Owner().ActiveSelf()) << "the boss's caption shows as the hero arrives";
    // A cycle holds two shots, one from each side, so three cycles would take six shot durations
    // between the two delays. The last 0.3 seconds is slack.
    Seconds(bossSettings.BattleDelay + 2 * bossSettings.BattleCycles * bossSettings.ShotDuration + bossSettings.AttackDelay + 0.3);
    std::vector<std::string> expected{"BossReached", "BattleStarted"};
    for (int i = 0; i < 2 * bossSettings.BattleCycles; ++i) expected.insert(expected.end(), {"Projectile", "Impact"});
    expected.push_back("BattleMiddle");
    EXPECT_EQ(Lines({"BossReached", "BattleStarted", "Projectile", "Impact", "BattleMiddle"}), expected);
    // Each side is hit once a cycle, so both end at the same health: a damage of 0.1 over three
    // cycles would leave 0.7.
    const float left = 1 - bossSettings.BattleDamage * static_cast<float>(bossSettings.BattleCycles);
    EXPECT_FLOAT_EQ(Companion()->Model->Health(), left);
    EXPECT_FLOAT_EQ(controller.BossModel().Health(), left);
    EXPECT_FALSE(caption->Owner().ActiveSelf() && caption->IsVisible()) << "hidden when the exchange began";
    EXPECT_EQ(Get<AttackEffectController>(context).CurrentState(), AttackEffectController::State::Battle);
}

TEST_F(BigBossBattleTest, ACompanionThatCanStillGrowIsOfferedTheUpgradeFirst) {
    auto& context = StartBossLevel(4);
    ReachArena(context);
    Ticks(1);
    EXPECT_EQ(popups.queue, (std::vector<std::string>{"MonstersUpgrade"}));
    Seconds(3);
    EXPECT_EQ(Count("BattleStarted"), 0u) << "the exchange waits for the popup";
    // Emptying the queue plays the part of the player closing the popup.
    popups.queue.clear();
    Seconds(bossSettings.BattleDelay + 0.1);
    EXPECT_EQ(Count("BattleStarted"), 1u);
}

TEST_F(BigBossBattleTest, NoCyclesGoesStraightToTheDuelAndARestartStopsTheExchange) {
    bossSettings.BattleCycles = 0;
    auto& context = StartBossLevel(4);
    Dispatch(context, GameEvents::FastFighting);
    Dispatch(context, LevelEvents::Revive);
    ReachArena(context);
    Seconds(bossSettings.BattleDelay + bossSettings.AttackDelay + 0.1);
    EXPECT_EQ(Lines({"BattleStarted", "Projectile", "BattleMiddle"}), (std::vector<std::string>{"BattleStarted", "BattleMiddle"}));
    EXPECT_FLOAT_EQ(Companion()->Model->Health(), 1);

    // The context is still running, so the second exchange has to pick up the new count for any
    // shot to follow.
    bossSettings.BattleCycles = 3;
    Dispatch(context, LevelEvents::Restart);
    journal.clear();
    ReachArena(context);
    // Shots leave at 0 and 1 shot durations after the delay and the third is due at 2, so at 1.5
    // two of the six are out.
    Seconds(bossSettings.BattleDelay + bossSettings.ShotDuration * 1.5);
    ASSERT_EQ(Count("Projectile"), 2u);
    Dispatch(context, LevelEvents::Restart);
    Seconds(5);
    EXPECT_EQ(Count("Projectile"), 2u) << "no shot after the restart";
    EXPECT_EQ(Count("BattleMiddle"), 0u);
}

TEST_F(BigBossBattleTest, LeavingTheBossLevelsSetRemovesTheBoss) {
    auto& context = StartBossLevel(4);
    auto& controller = Get<BigBossController>(context);
    ASSERT_NE(controller.BossView(), nullptr);
    controller.SetActive(false);
    Ticks(1);
    EXPECT_EQ(controller.BossView(), nullptr);
    EXPECT_FALSE(boss->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Game::test::bigboss
