/*
 * Checks the bar over a monster: who gets one, how its value follows the model's health, and which
 * events hide it. Tests create bars with Add, dispatch battle events, change the health in the
 * model and step an exact number of frames, because the bar closes a fraction of its gap each
 * frame.
 */
#include "tests/game/ui/hud/HudFixture.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/datatypes/MonsterData.h"

#include <gmock/gmock.h>

namespace Game::test::hud {
namespace {

class StandingMonster : public IMonsterView {
public:
    void SetSize(MonsterSize) override {}
    qv::Vec3 HeadPosition() const override { return head; }
    qv::Vec3 ShotPosition() const override { return head; }
    bool HasBossHealthBar() const override { return boss; }
    qv::Vec3 head{0, 1.5f, 10};
    bool boss = false;
};

struct HealthBarTest : HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        healthBars.DefaultWidth = 100, healthBars.BossWidth = 175;
        healthBars.Gradient.Keys = {{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
    }
    /// A monster with its bar; `fighting` puts it in the squad.
    HealthBarController& Add(StandingMonster& view, std::shared_ptr<MonsterModel> model, bool fighting) {
        // With a total of 100, health reads as a percentage of the bar: 50 makes the target 0.5.
        model->TotalHealth = 100;
        model->SetHealth(100);
        model->State = MonsterState::Battle;
        auto data = std::make_shared<MonsterData>();
        data->Model = model;
        data->View = &view;
        // The parameter hides the fixture's run model of the same name, hence `this->`.
        if (fighting) this->model->SquadMonsters.push_back(data);
        return context->RootController().CreateController<HealthBarController>(Zelmo::Arguments{view, *model});
    }
    StandingMonster fighter, bystander, boss;
    std::shared_ptr<MonsterModel> fighterModel = std::make_shared<MonsterModel>(MonsterType::Cat);
    std::shared_ptr<MonsterModel> bystanderModel = std::make_shared<MonsterModel>(MonsterType::Dog);
    std::shared_ptr<MonsterModel> bossModel = std::make_shared<MonsterModel>(MonsterType::Dragon);
};

TEST_F(HealthBarTest, FightersGetABarThatDrainsAFractionAFrameAndNeverRises) {
    HealthBarController& bar = Add(fighter, fighterModel, true);
    HealthBarController& waiting = Add(bystander, bystanderModel, false);
    Dispatch(BattleEvents::Started);
    Ticks(10);
    ASSERT_TRUE(bar.Bar()->Owner().ActiveSelf());
    EXPECT_FALSE(waiting.Bar()->Owner().ActiveSelf());  // not in this battle
    EXPECT_FLOAT_EQ(bar.Bar()->Value(), 1);
    EXPECT_FLOAT_EQ(bar.Bar()->RectTransform()->SizeDelta().x, 100);

    // LerpSpeed 0.5 halves the gap to 0.5 each frame: 1, 0.75, 0.625. The later heal puts the
    // target at 0.9, above the bar, which therefore stays.
    fighterModel->SetHealth(50);
    Ticks(1);
    EXPECT_FLOAT_EQ(bar.Bar()->Value(), 0.75f);  // half the gap in one frame
    Ticks(1);
    EXPECT_FLOAT_EQ(bar.Bar()->Value(), 0.625f);
    fighterModel->SetHealth(90);  // a heal during the battle
    Ticks(1);
    EXPECT_FLOAT_EQ(bar.Bar()->Value(), 0.625f);

    fighterModel->SetHealth(0);
    // Halving alone would leave 0.625 / 4096, about 0.00015, after 12 frames, so the bar has to
    // settle on exactly 0.
    Ticks(12);
    EXPECT_FALSE(bar.IsFollowing());
    EXPECT_FLOAT_EQ(bar.Bar()->Value(), 0);
    Ticks(10);
    EXPECT_FALSE(bar.Bar()->Owner().ActiveSelf());  // faded out
}

TEST_F(HealthBarTest, ABossBarIsWiderAndTheBattlesEndOrARestartHidesIt) {
    // Must be set before Add: the width is expected right after creation, with no event or frame
    // between.
    boss.boss = true;
    HealthBarController& bar = Add(boss, bossModel, true);
    EXPECT_FLOAT_EQ(bar.Bar()->RectTransform()->SizeDelta().x, 175);
    Dispatch(BattleEvents::Started);
    Ticks(10);
    EXPECT_TRUE(bar.IsFollowing());
    Dispatch(BattleEvents::Win);
    Ticks(10);
    EXPECT_FALSE(bar.Bar()->Owner().ActiveSelf());
    Dispatch(BattleEvents::Started);
    // Two frames are less than the ShowTime of 0.1 s, so the restart arrives while the bar is
    // still appearing. No tick follows it, so hiding must be immediate.
    Ticks(2);
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(bar.Bar()->Owner().ActiveSelf());
    EXPECT_FALSE(bar.IsFollowing());
}

}  // namespace
}  // namespace Game::test::hud
