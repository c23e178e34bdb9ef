/*
 * Drives the growth bar with collectables, obstacle hits, revives and restarts, and checks that
 * the companion's size, its scale and the model follow. An event changes the bar's whole-number
 * size; that size over the number of upgraders is the progress, and the growth controller compares
 * it with the thresholds of the sizes. Tests that start several levels tear down the context and
 * empty the monster lists between them. The last test checks the threshold and scale arithmetic on
 * hand-made settings without a level.
 */
#include "tests/game/gameplay/bigboss/BigBossFixture.h"

namespace Game::test::bigboss {
namespace {

class CompanionGrowthTest : public BigBossFixture {};

TEST_F(CompanionGrowthTest, UpgradersGrowTheCompanionOneSizeAValueAndDowngradersShrinkItNeverBelowEmpty) {
    auto& context = StartBossLevel(6);
    auto& bar = Get<GrowthBarController>(context);
    auto& growth = Get<MonsterGrowthController>(context);
    // Six upgraders in the level make a bar of six steps, so each one collected is worth 1/6.
    EXPECT_EQ(bar.MaximumSize(), 6);

    Receive(context, CollectableType::Downgrader);
    EXPECT_EQ(bar.Size(), 0) << "a downgrader on an empty bar leaves it empty";
    EXPECT_EQ(Companion()->State(), MonsterState::Running) << "and does not kill";

    Receive(context, CollectableType::Upgrader, 2);  // 2/6 = 0.333: Medium begins at 0.34
    EXPECT_EQ(Companion()->Size(), MonsterSize::Small);
    Receive(context, CollectableType::Upgrader);  // 0.5
    EXPECT_EQ(Companion()->Size(), MonsterSize::Medium);
    EXPECT_EQ(model->CompanionSize, MonsterSize::Medium);
    // A size change applies its scale at once: the new evolution is drawn at its place in Medium's range.
    EXPECT_FLOAT_EQ(growth.CurrentScale(), growthSettings.GetMonsterScale(MonsterSize::Medium, 0.5f));
    EXPECT_FLOAT_EQ(ViewOf(*Companion()).Owner().LocalScale().x, growth.CurrentScale());

    // After the cooldown a change within the size eases toward its scale.
    Seconds(growthSettings.EffectCooldown + 0.1);
    Receive(context, CollectableType::Upgrader);  // 0.667, still below Large's 0.67
    EXPECT_EQ(Companion()->Size(), MonsterSize::Medium);
    // No tick has passed since the event, so the target has moved while the drawn scale has yet to
    // follow.
    EXPECT_LT(growth.CurrentScale(), growth.TargetScale());
    Seconds(1);
    EXPECT_FLOAT_EQ(growth.CurrentScale(), growthSettings.GetMonsterScale(MonsterSize::Medium, 4.0f / 6));
    EXPECT_NEAR(bar.CurrentProgress(), 4.0f / 6, 1e-4f) << "the bar's fill follows the value";

    // The bar goes from 4 to 3 to 2: 3/6 = 0.5 is still Medium, and 2/6 = 0.333 falls below 0.34.
    // One size change, hence one Downgrade.
    Receive(context, CollectableType::Downgrader, 2);  // 0.333
    EXPECT_EQ(Companion()->Size(), MonsterSize::Small);
    EXPECT_EQ(Count("Downgrade"), 1u);
    EXPECT_EQ(model->CompanionSize, MonsterSize::Small);
}

TEST_F(CompanionGrowthTest, AFullBarJumpsOneSizeAtATime) {
    auto& context = StartBossLevel(8);
    // Fills the bar in a single event. The value 1 is beyond Large's threshold of 0.67 as well,
    // yet it brings one Upgrade.
    Dispatch(context, GameEvents::FastFighting);
    EXPECT_EQ(Companion()->Size(), MonsterSize::Medium) << "one step per value, however far it jumps";
    // Compares the whole journal, so a second Upgrade or an extra Growth would fail here.
    EXPECT_EQ(journal, (Journal{"Growth 1.000", "Upgrade"}));
    Dispatch(context, LevelEvents::Revive);  // a second full bar: the next step
    EXPECT_EQ(Companion()->Size(), MonsterSize::Large);
    EXPECT_EQ(model->CompanionSize, MonsterSize::Large);
}

TEST_F(CompanionGrowthTest, ACompanionRevivedOnTheTrackComesBackLargeAtLargesScale) {
    // The bar fills on the revive before the squad brings the dead companion back, Large.
    auto& context = StartBossLevel(8, true);
    // Nothing has been collected, so this one hit is enough to kill.
    Dispatch(context, MonsterEvents::Damaged, Companion());  // an obstacle empties the bar
    ASSERT_EQ(Companion()->State(), MonsterState::DeadOnTrack);
    Dispatch(context, LevelEvents::Revive);
    Ticks(1);
    ASSERT_EQ(Companion()->Size(), MonsterSize::Large);
    // The model's size is checked apart from the companion's own, because the duel reads the
    // model's.
    EXPECT_EQ(model->CompanionSize, MonsterSize::Large) << "the duel drains at the size the companion came back at";
    EXPECT_FLOAT_EQ(ViewOf(*Companion()).Owner().LocalScale().x, growthSettings.GetMonsterScale(MonsterSize::Large, 1))
        << "not the full bar's place in Small's range, nearly twice the size";
}

TEST_F(CompanionGrowthTest, ObstacleHitsTakeAShareOfTheWholeBarAndAnEmptiedCompanionDies) {
    struct Case {
        int upgraders, collected;
        int sizeAfter;  // -1: the companion dies
    };
    // 0.25 of 8 is 2 steps; of 3 it truncates to 0, which kills only an empty bar.
    for (const Case c : {Case{8, 5, 3}, Case{8, 2, -1}, Case{8, 1, -1}, Case{3, 1, 1}, Case{3, 0, -1}}) {
        // Traced through the cases: 5 - 2 = 3 survives, 2 - 2 = 0 dies, and 1 - 2 would pass below
        // empty and dies too. With three upgraders the hit takes 0 steps, so 1 stays 1, while 0
        // dies.
        SCOPED_TRACE(fmt::format("{} upgraders, {} collected", c.upgraders, c.collected));
        auto& context = StartBossLevel(c.upgraders);
        auto& bar = Get<GrowthBarController>(context);
        Receive(context, CollectableType::Upgrader, c.collected);
        // Leaves out the growth events of the collecting, so that the counts below belong to the
        // hit.
        journal.clear();
        Dispatch(context, MonsterEvents::Damaged, Companion());  // the companion ran into an obstacle
        if (c.sizeAfter >= 0) {
            EXPECT_EQ(bar.Size(), c.sizeAfter);
            EXPECT_EQ(Companion()->State(), MonsterState::Running);
            EXPECT_EQ(Count("CompanionDying"), 0u);
        } else {
            EXPECT_EQ(Companion()->State(), MonsterState::DeadOnTrack);
            EXPECT_EQ(Count("Dying Cat"), 1u);
            EXPECT_EQ(Count("CompanionDying"), 1u) << "the hero falls with it and the level fails";
            EXPECT_TRUE(model->SquadMonsters.empty());
        }
        // The context goes first and a tick passes before the lists are emptied. A companion left
        // in GoodMonsters would stay at the front, and Companion() would return it in place of the
        // next level's.
        context.Owner().Destroy();
        Ticks(1);
        model->GoodMonsters.clear();
        model->SquadMonsters.clear();
        model->SquadHashSet.clear();
    }
}

TEST_F(CompanionGrowthTest, TheEvolveButtonSetsTheBarToTheStartOfTheCompanionsNewSize) {
    auto& context = StartBossLevel(6);
    auto& bar = Get<GrowthBarController>(context);
    // The size has to change before the button event, because the bar takes its new value from the
    // size the companion has by then.
    Dispatch(context, MonsterEvents::Upgrade);  // what the squad upgrade popup does, before telling the bar
    Dispatch(context, GameEvents::EvolveButtonPressed);
    EXPECT_FLOAT_EQ(bar.TargetProgress(), growthSettings.GetBarProgress(MonsterSize::Medium));
    // 0.34 * 6 = 2.04, which rounds to 2.
    EXPECT_EQ(bar.Size(), 2) << "0.34 of 6 steps, rounded";
    // Two whole steps are 2/6 = 0.333, just under Medium's 0.34, so a size judged by the rounded
    // steps would drop back to Small.
    EXPECT_EQ(Companion()->Size(), MonsterSize::Medium) << "already the size the bar now shows";
}

TEST_F(CompanionGrowthTest, ARestartReturnsTheCompanionToSmallAtUnitScaleAndEmptiesTheBar) {
    auto& context = StartBossLevel(4);
    // 3/4 = 0.75 is past 0.67, so the companion has gone through Medium to Large and there is a
    // size to undo.
    Receive(context, CollectableType::Upgrader, 3);
    Seconds(1);
    Dispatch(context, LevelEvents::Restart);
    auto& bar = Get<GrowthBarController>(context);
    EXPECT_EQ(bar.Size(), 0);
    // Read without a tick after the restart: the fill has to jump to zero and not ease down.
    EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0);
    EXPECT_EQ(model->CompanionSize, MonsterSize::Small);
    EXPECT_FLOAT_EQ(ViewOf(*Companion()).Owner().LocalScale().x, 1);
    // The local bar is the controller and hides the fixture's member of the same name, which is
    // the view.
    EXPECT_FALSE(this->bar->Owner().ActiveSelf());
}

TEST(MonsterGrowthSettingsTest, SizesBeginWhereTheirRangesDoAndScalesAreNotClamped) {
    MonsterGrowthSettings settings;
    // The first pair is the range of progress and the second the range of scale: from 0.4 to 0.8
    // the scale goes from 1 to 2.
    settings._mediumScaleSettings = {{0.4f, 0.8f}, {1, 2}};
    settings._largeScaleSettings = {{0.8f, 1}, {1, 1.5f}};
    // The start of a range belongs to it: 0.4 is enough for Medium and 0.39 is not.
    EXPECT_TRUE(settings.IsUpgradeAvailable(MonsterSize::Small, 0.4f));
    EXPECT_FALSE(settings.IsUpgradeAvailable(MonsterSize::Small, 0.39f));
    EXPECT_TRUE(settings.IsUpgradeAvailable(MonsterSize::Medium, 0.8f));
    // Large is the last size, so no progress, however high, offers another; Small is likewise the
    // floor for downgrades.
    EXPECT_FALSE(settings.IsUpgradeAvailable(MonsterSize::Large, 5));
    EXPECT_TRUE(settings.IsDowngradeAvailable(MonsterSize::Large, 0.79f));
    EXPECT_TRUE(settings.IsDowngradeAvailable(MonsterSize::Medium, 0.39f));
    EXPECT_FALSE(settings.IsDowngradeAvailable(MonsterSize::Small, -1));
    // Halfway through the range, (0.6 - 0.4) / 0.4 = 0.5, gives 1.5. At 1.0 the fraction is 1.5
    // and the scale 2.5.
    EXPECT_FLOAT_EQ(settings.GetMonsterScale(MonsterSize::Medium, 0.6f), 1.5f);
    EXPECT_FLOAT_EQ(settings.GetMonsterScale(MonsterSize::Medium, 1.0f), 2.5f) << "past the range, the scale runs on";
    // A value that is none of the sizes gives a null pointer, which a caller has to check for.
    EXPECT_EQ(settings.GetScaleSettings(static_cast<MonsterSize>(7)), nullptr);
}

}  // namespace
}  // namespace Game::test::bigboss
