/*
 * Drives the OrbsController by events and checks where the orbs' effects are, how large they are
 * and which events come back. A win, or reaching the chest on a bonus level, starts the charge;
 * PowerCharged fires the spheres; after ShotDuration comes the FinalKick, and the novas burst in
 * squad order. The controller and the tests meet in the fixture's model, whose squad, power and
 * target position are filled in before the events are dispatched. A restart takes the sequence
 * back to its beginning.
 */
#include "engine/particles/ParticleEmitter.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/finale/OrbsController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::ElementsAre;

/// A squad monster's view as the monsters' views are: a component on the monster's object.
struct FakeMonsterView : qv::Component, IMonsterView {
    // Size plays no part in these tests, and both points are the object's own position, so
    // expected places follow from the transforms alone.
    void SetSize(MonsterSize) override {}
    qv::Vec3 HeadPosition() const override { return Owner().Position(); }
    qv::Vec3 ShotPosition() const override { return Owner().Position(); }
};

// Three living monsters stand at x = 0, 2 and 4, each with an orange orb. An orb and its monster
// share the same index in `orbs` and in the squad.
struct OrbsTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto& object = world.CreateObject("Monster" + std::to_string(i));
            object.SetPosition({static_cast<float>(i) * 2, 0, 90});
            auto monster = std::make_shared<MonsterData>();
            monster->View = &object.AddComponent<FakeMonsterView>();
            monster->Model = std::make_shared<MonsterModel>();
            monster->Model->State = MonsterState::Battle;
            orbs.push_back(&BuildOrbView(object, OrbType::Orange));
            model->SquadMonsters.push_back(monster);
        }
        model->BossPosition = {0, 0, 110};
        Start([this](auto& c) {
            c.BindInstance(settings);
            c.template BindController<OrbsController>();
        });
    }
    float ChargeScale(int i) const { return OrbView::Scale(*orbs[static_cast<size_t>(i)]->ChargeFX()); }

    OrbsSettings settings;
    std::vector<OrbView*> orbs;
};

TEST_F(OrbsTest, ChargesFollowThePowerBarBetweenTheRangesEnds) {
    // Power 0 and 1 give the two ends of the scale range.
    for (float power : {0.0f, 1.0f}) {
        model->Power = power;
        Dispatch(BattleEvents::Win);
        Run(3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(orbs[static_cast<size_t>(i)]->Owner().ActiveSelf());
            EXPECT_NEAR(ChargeScale(i), settings.ChargeScaleRange.Evaluate(power), 1e-3f) << "power " << power;
        }
        const auto& monster = orbs[1]->Owner().Parent()->Position();
        EXPECT_NEAR(glm::distance(orbs[1]->ChargeFX()->Owner().Position(), monster + settings.StartPointOffset.Value()), 0, 1e-4f);
        // Takes the orbs back so that the second power value charges from the beginning.
        Dispatch(LevelEvents::Restart);
    }
}

TEST_F(OrbsTest, TheShotBurstsInSquadOrderAndTheKickFollowsTheFlight) {
    model->Power = 1;
    model->SquadMonsters[0]->Model->State = MonsterState::DeadOnBattle;  // place 0 is dead: no PowerExplosion
    Dispatch(BattleEvents::Win);
    Run(0.5);
    Dispatch(GameEvents::PowerCharged);
    // Two shots for three places: only living monsters fire.
    EXPECT_THAT(events, ElementsAre("PowerShot", "PowerShot"));
    // Stops 0.05 s short of the flight's end; the next 0.1 s steps across it.
    Run(settings.ShotDuration - 0.05);
    EXPECT_EQ(Count("FinalKick"), 0u);
    EXPECT_FALSE(orbs[0]->Owner().ActiveSelf()) << "the dead monster's orb never charged";
    Run(0.1);
    EXPECT_EQ(Count("FinalKick"), 1u);
    const qv::Vec3 end = model->BossPosition + settings.EndPointOffset.Value();
    // A burst waits one nova delay per squad place, and dead places count too. Place 1 bursts one
    // delay after the flight and place 2 two delays after it, so at this moment only place 1 is
    // done.
    Run(settings.NovaDelay);
    EXPECT_NEAR(glm::distance(orbs[1]->NovaFX()->Owner().Position(), end), 0, 1e-4f) << "place 1 has burst";
    EXPECT_NE(orbs[2]->NovaFX()->Owner().Position(), end) << "place 2 bursts one nova delay later";
    Run(settings.NovaDelay);
    // With the power at 1 the sphere scale is the range's Max, which multiplies the nova's own
    // base scale.
    EXPECT_NEAR(OrbView::Scale(*orbs[2]->NovaFX()), orbs[2]->NovaScale() * settings.SphereScaleRange.Max, 1e-4f);
    EXPECT_EQ(Count("PowerExplosion"), 0u);
}

// The kick hangs on the shot's duration and not on an orb arriving. Otherwise a squad that died to
// the last monster would leave the finale waiting. No PowerShot is announced either.
TEST_F(OrbsTest, WithoutALivingMonsterTheKickStillComes) {
    for (auto& monster : model->SquadMonsters) monster->Model->State = MonsterState::DeadOnBattle;
    Dispatch(GameEvents::PowerCharged);
    Run(settings.ShotDuration + 0.05);
    EXPECT_THAT(events, ElementsAre("FinalKick"));
}

TEST_F(OrbsTest, ARestartCancelsAPendingKickAndClearRestoresTheBaseScales) {
    model->Power = 1;
    Dispatch(BattleEvents::Win);
    Run(1);
    Dispatch(GameEvents::PowerCharged);
    Dispatch(LevelEvents::Restart);
    // Runs past the moment at which the kick would have come.
    Run(settings.ShotDuration + 0.2);
    EXPECT_EQ(Count("FinalKick"), 0u);
    orbs[1]->Clear();
    EXPECT_FALSE(orbs[1]->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(OrbView::Scale(*orbs[1]->ChargeFX()), orbs[1]->ChargeScale());
    EXPECT_FLOAT_EQ(OrbView::Scale(*orbs[1]->SphereFX()), orbs[1]->SphereScale());
}

// ChestReached takes the place of the win and the chest's position that of the boss's.
TEST_F(OrbsTest, OnABonusLevelTheSpheresFlyToTheChest) {
    model->LevelType = LevelType::Bonus;
    model->ChestPosition = {5, 0, 140};
    model->Power = 0.5f;
    Dispatch(BonusEvents::ChestReached);
    Run(0.3);
    Dispatch(GameEvents::PowerCharged);
    // Just past the flight is enough, as place 0 bursts without a delay and announces the
    // PowerExplosion.
    Run(settings.ShotDuration + 0.02);
    EXPECT_NEAR(glm::distance(orbs[0]->NovaFX()->Owner().Position(), model->ChestPosition + settings.EndPointOffset.Value()), 0, 1e-4f);
    EXPECT_EQ(Count("PowerExplosion"), 1u);
}

}  // namespace
}  // namespace Game::test::finale
