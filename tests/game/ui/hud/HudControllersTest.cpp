#include "tests/game/ui/hud/HudFixture.h"

#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"

#include <gmock/gmock.h>

namespace Game::test::hud {
namespace {

using ::testing::ElementsAre;

struct PowerBarTest : HudFixture {
    PowerBarController& Bar() { return Find<PowerBarController>(); }
    void Tap() { Dispatch(TouchEvents::TouchBegan, qv::Vec3(500, 500, 0)); }
};

TEST_F(PowerBarTest, TapsFillTheBarThatDrainsUntilTheChargingTimeEnds) {
    Tap();  // before the win: nothing
    EXPECT_EQ(Bar().CurrentState(), PowerBarController::State::Disabled);
    EXPECT_FALSE(views.PowerBar->Owner().ActiveSelf());

    Dispatch(BattleEvents::Win);
    EXPECT_EQ(Bar().CurrentState(), PowerBarController::State::Idle);
    Seconds(1);  // no tap, no charge: the bar waits
    EXPECT_EQ(Bar().CurrentState(), PowerBarController::State::Idle);
    Tap();
    EXPECT_THAT(journal.entries, ElementsAre("PowerStartCharging", "PowerCharge"));
    EXPECT_FLOAT_EQ(model->Power, 0.25f);
    Ticks(6);  // 0.1 s of drain at 0.6 a second
    EXPECT_NEAR(model->Power, 0.19f, 0.011f);
    EXPECT_NEAR(views.PowerBar->Value(), model->Power, 1e-6f);
    Seconds(1);  // drained to 0, and it stays there
    EXPECT_EQ(model->Power, 0);
    EXPECT_THAT(journal.entries, ElementsAre("PowerStartCharging", "PowerCharge"));
    Seconds(1.1f);  // the charging time is over
    EXPECT_THAT(journal.entries, ElementsAre("PowerStartCharging", "PowerCharge", "PowerCharged"));
    EXPECT_EQ(Bar().CurrentState(), PowerBarController::State::Disabled);
    Tap();
    EXPECT_EQ(journal.entries.size(), 3u);
    Seconds(0.6f);
    EXPECT_FALSE(views.PowerBar->Owner().ActiveSelf());  // hidden after HideDelay
}

TEST_F(PowerBarTest, AFullBarEndsChargingAtOnceAndARestartCancelsWithoutCharging) {
    power.IncreaseStep = 1;
    Dispatch(BonusEvents::ChestReached);
    Tap();
    EXPECT_THAT(journal.entries, ElementsAre("PowerStartCharging", "PowerCharge", "PowerCharged"));
    EXPECT_EQ(model->Power, 1);
    Seconds(2.5f);
    EXPECT_EQ(journal.entries.size(), 3u);  // the abandoned charging time ends nothing

    journal.entries.clear();
    power.IncreaseStep = 0.25f;
    Dispatch(LevelEvents::Loaded);  // the next level's bar starts empty
    Dispatch(BattleEvents::Win);
    Tap();
    Dispatch(LevelEvents::Restart);
    EXPECT_EQ(Bar().CurrentState(), PowerBarController::State::Disabled);
    EXPECT_EQ(model->Power, 0);
    Seconds(3);
    EXPECT_THAT(journal.entries, ElementsAre("PowerStartCharging", "PowerCharge"));
    EXPECT_FALSE(views.PowerBar->Owner().ActiveSelf());
}

struct CountersTest : HudFixture {
    BaseCounterView& Counter(size_t i) { return *views.Counters->Counters().at(i); }
};

TEST_F(CountersTest, CountersResetToTheLevelsStartAndCountThrowsPickupsAndClaims) {
    model->BallLevel = 5;
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(model->EggsCounter, 5);
    EXPECT_EQ(Counter(0).Text(), "5");
    Dispatch(CollectablesEvents::Thrown, CollectableType::Egg);
    Dispatch(CollectablesEvents::Received, CollectableType::Key);
    Dispatch(CollectablesEvents::Received, CollectableType::HealSphere);  // no counter of its own
    EXPECT_EQ(Counter(0).Text(), "4");
    EXPECT_EQ(Counter(2).Text(), "1");

    Dispatch(CollectablesEvents::Claim, CollectableClaimData{CollectableType::Gem, 20});
    EXPECT_EQ(model->GemsCounter, 20);  // the model at once, the number over the count-up
    Ticks(15);
    const int midway = std::stoi(Counter(3).Text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 20);
    Dispatch(CollectablesEvents::Claim, CollectableClaimData{CollectableType::Gem, 10});
    EXPECT_EQ(Counter(3).Text(), "20");  // jumps to the first claim's end, then counts on
    Seconds(0.6f);
    EXPECT_EQ(Counter(3).Text(), "30");

    // A gem picked up during a count-up shows at once and the count-up ends on the model's value.
    Dispatch(CollectablesEvents::Claim, CollectableClaimData{CollectableType::Gem, 10});
    Ticks(5);
    const int before = std::stoi(Counter(3).Text());
    Dispatch(CollectablesEvents::Received, CollectableType::Gem);
    Ticks(1);
    EXPECT_GE(std::stoi(Counter(3).Text()), before + 1);
    Seconds(0.6f);
    EXPECT_EQ(model->GemsCounter, 41);
    EXPECT_EQ(Counter(3).Text(), "41");

    // A restart during a count-up stops it on the reset value.
    Dispatch(CollectablesEvents::Claim, CollectableClaimData{CollectableType::Gem, 10});
    Ticks(5);
    Dispatch(LevelEvents::Restart);
    Seconds(0.6f);
    EXPECT_EQ(Counter(3).Text(), "0");
    EXPECT_EQ(Counter(0).Text(), "5");
}

TEST_F(CountersTest, OnlyKindsTheLevelHoldsShowAndNothingWithTheInterfaceOff) {
    BallView* egg = nullptr;  // the list's content only counts as present
    balls.push_back(egg);
    Dispatch(LevelEvents::Loaded);
    EXPECT_TRUE(Counter(0).Owner().ActiveSelf());
    EXPECT_FALSE(Counter(1).Owner().ActiveSelf());
    EXPECT_FALSE(Counter(2).Owner().ActiveSelf());
    EXPECT_TRUE(Counter(3).Owner().ActiveSelf());
    EXPECT_FALSE(views.Counters->Owner().ActiveSelf());

    Dispatch(LevelEvents::Started);
    Seconds(1);
    EXPECT_TRUE(views.Counters->Owner().ActiveSelf());
    // The shown counters close up: the gems counter takes the row under the eggs.
    EXPECT_FLOAT_EQ(Counter(0).RectTransform()->AnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(Counter(3).RectTransform()->AnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(Counter(3).RectTransform()->AnchoredPosition().y, Counter(0).RectTransform()->AnchoredPosition().y - 118);
    Dispatch(LevelEvents::Completed);
    Seconds(1);
    EXPECT_FALSE(views.Counters->Owner().ActiveSelf());

    model->IsEnabledUI = false;
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(Counter(0).Owner().ActiveSelf());
    EXPECT_FALSE(Counter(3).Owner().ActiveSelf());
}

struct GemsBalanceTest : HudFixture {};

TEST_F(GemsBalanceTest, WonGemsFlyToTheBalanceWhichCountsFromWhatItShows) {
    model->SetGemsCount(100);
    Dispatch(GameEvents::PlayerStateLoaded);
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(views.GemsBalance->Text(), "100");
    model->IncreaseGemsCount(GemsIncreasedData(50, qv::Vec3(0, 0, 5), GemsChangerGroupType::Core, GemsChangerId::Win));
    Seconds(0.3f);  // the balance starts once the first gem has flown a step
    EXPECT_THAT(journal.entries, ElementsAre("GemsBalanceUpdated"));
    Ticks(6);
    const int64_t counting = Find<GemsBalanceController>().DisplayedBalance();
    EXPECT_GT(counting, 100);
    EXPECT_LT(counting, 150);
    model->IncreaseGemsCount(GemsIncreasedData(50, qv::Vec3(0, 0, 5), GemsChangerGroupType::Core, GemsChangerId::Win));
    Seconds(0.26f);
    EXPECT_GE(Find<GemsBalanceController>().DisplayedBalance(), counting);  // never back to the old balance
    Seconds(1.5f);
    EXPECT_EQ(views.GemsBalance->Text(), "200");
    const auto ticks = std::count(journal.entries.begin(), journal.entries.end(), "CounterTick");
    EXPECT_EQ(ticks, 8);  // four gems a burst, each landing once
    EXPECT_TRUE(views.FlyingGems->Owner().GetComponentsInChildren<RewardParticleView>(false).empty());  // all landed and pooled

    journal.entries.clear();
    model->DecreaseGemsCount(GemsDecreasedData(30, GemsChangerGroupType::Core, GemsChangerId::UpgradePower));
    Seconds(0.6f);
    EXPECT_EQ(views.GemsBalance->Text(), "170");
    EXPECT_THAT(journal.entries, ElementsAre());  // no gems fly for a spend
    Dispatch(LevelEvents::Started);
    Seconds(0.5f);
    EXPECT_FALSE(views.GemsBalance->Owner().ActiveSelf());
}

struct MultiplierTest : HudFixture {};

TEST_F(MultiplierTest, WallsSetTheBadgeWhichTurnsItsRaysWhileShown) {
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(views.Multiplier->Owner().ActiveSelf());
    Dispatch(GameEvents::MultiplierReached, 1.4f);
    EXPECT_TRUE(views.Multiplier->Owner().ActiveSelf());
    EXPECT_EQ(views.Multiplier->Text(), "X1.4");
    Ticks(5);
    EXPECT_FLOAT_EQ(views.Multiplier->RaysAngle(), 10);  // degrees a frame
    Dispatch(GameEvents::MultiplierReached, 1.6f);
    EXPECT_EQ(views.Multiplier->Text(), "X1.6");
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(views.Multiplier->Owner().ActiveSelf());
    Ticks(5);
    EXPECT_FLOAT_EQ(views.Multiplier->RaysAngle(), 10);
}

TEST_F(MultiplierTest, OnABonusLevelItFollowsThePowerUntilTheHeroWins) {
    Dispatch(BonusEvents::ChestReached);
    EXPECT_EQ(views.Multiplier->Text(), fmt::format("X{:.1f}", multipliers->GetMinMultiplier()));
    model->Power = 1;
    Ticks(2);
    const std::string full = views.Multiplier->Text();
    EXPECT_EQ(full, fmt::format("X{:.1f}", multipliers->GetTargetMultiplier()));
    model->HeroState = HeroState::Win;
    Ticks(2);
    model->Power = 0;
    Ticks(2);
    EXPECT_EQ(views.Multiplier->Text(), full);  // the live routine ended with the win
}

struct TransitionTest : HudFixture {};

TEST_F(TransitionTest, TheCoverHidesTheStartAndFadesInRealTimeOnceALevelIsLoaded) {
    EXPECT_TRUE(views.Transition->Owner().ActiveSelf());
    EXPECT_EQ(views.Transition->Alpha(), 1);
    Seconds(1);
    EXPECT_EQ(views.Transition->Alpha(), 1);
    world.GetClock().SetScale(0.1f);  // the fade does not slow down
    Dispatch(LevelEvents::Loaded);
    Ticks(20);
    const float midway = views.Transition->Alpha();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    Dispatch(GameEvents::Flash);  // starts again from opaque
    Ticks(1);
    EXPECT_EQ(views.Transition->Alpha(), 1);
    Ticks(40);
    EXPECT_FALSE(views.Transition->Owner().ActiveSelf());
}

// The renderer may draw the world behind the cover as cheaply as behind a popup's dimmer: the level's first
// picture comes up under it.
TEST_F(TransitionTest, TheCoverHidesTheWorldByItsAlpha) {
    qv::UiDrawList list;
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_FLOAT_EQ(list.worldCover, 1);
    views.Transition->SetAlpha(0.4f);
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_FLOAT_EQ(list.worldCover, 0.4f);
    views.Transition->Owner().SetActive(false);
    ui.BuildDrawList(list, {1080, 1920});
    EXPECT_FLOAT_EQ(list.worldCover, 0);
}

}  // namespace
}  // namespace Game::test::hud
