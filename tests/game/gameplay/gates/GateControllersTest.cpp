/*
 * Runs the monster, evolution, chest and heal gate controllers together in one context and checks
 * the events they send and the state they leave the gates in. The usual order is to place gates in
 * the bound lists, call StartAll, dispatch Loaded, and then walk the hero or land throws. Waiting
 * times in the tests are matched to the short durations given in SetUp, so the two must be changed
 * together.
 */
#include "game/gameplay/gates/ChargeableGatesController.h"
#include "game/gameplay/gates/ChargeableGatesRootController.h"
#include "game/gameplay/gates/ChestGatesController.h"
#include "game/gameplay/gates/EvoGatesController.h"
#include "game/gameplay/gates/GatesLayout.h"
#include "game/gameplay/gates/HealGateController.h"
#include "game/gameplay/gates/MonsterGatesController.h"
#include "tests/game/gameplay/gates/GatesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::test::gates {
namespace {

// A fixed target for the flying gems. It is bound under IGemsAnchor, and the chest test compares
// the gems' final positions with `at`.
struct FixedAnchor : IGemsAnchor {
    qv::Vec3 Position() const override { return at; }
    qv::Vec3 at{0, 10, 0};
};

class GateControllersTest : public GatesFixture {
protected:
    void SetUp() override {
        GatesFixture::SetUp();
        // The curve starts and ends at 1 with a peak of 1.3 halfway, so a finished pulse leaves
        // the scale as it found it.
        chargeable.CounterPulseCurve = Zelmo::AnimationCurve({{0, 1}, {0.5f, 1.3f}, {1, 1}});
        chest.HideDuration = 0.2f;
        chest.PulseDuration = 0.2f;
        chest.PulseCurve = chargeable.CounterPulseCurve;
        // The chest test's waits follow these values: its first check comes at 0.15 s, just past
        // this 0.1 s delay.
        chest.GemsSpreadDelay = 0.1f;
        chest.GemsSpreadDistance = 1;
        chest.GemsSpreadDuration = 0.2f;
        chest.GemsFlyingDelay = 0.2f;
        chest.GemsFlyingTime = 0.3f;
        chest.GemsFlyingStep = 0.05f;
        evo.ArrowAmplitudeY = 0.2f;
        evo.ArrowSpeedY = 4;
        evo.ActivationDuration = 0.2f;
        evo.MovingSpeed = 0.5f;
        evo.DistanceOffset = 10;
        evo._presets = {{EvoGateType::Upgrade, "evo_up_arrow", "evo_up_field", {0, 1, 0, 1}},
                        {EvoGateType::Downgrade, "evo_down_arrow", "evo_down_field", {1, 0, 0, 1}},
                        {EvoGateType::Chargeable, "evo_charge_arrow", "evo_charge_field", {0, 0, 1, 1}}};
        // Only Red has a preset. The transparent gate test uses Yellow because it is absent, so a
        // Yellow row here would leave that test checking nothing.
        monster._colorPresets = {{GateColor::Red, "gate_arc_red", "gate_track_red", "gate_text_red", {1, 0, 0, 1}}};
    }
    // `chestsFirst` swaps the binding order of the chest controller and the chargeable root
    // controller, and with it which of them hears a gate first. The other bindings keep their
    // places.
    void StartAll(bool chestsFirst = false) {
        Start([this, chestsFirst](Zelmo::ContextBase& c) {
            c.BindInstance(monsterGates), c.BindInstance(evoGates), c.BindInstance(chestGates), c.BindInstance(healGates);
            c.BindInstance(chargeable), c.BindInstance(chest), c.BindInstance(evo), c.BindInstance(monster);
            // Bound by interface, so that a controller asking for IGemsAnchor receives the fixed
            // one.
            c.BindInstance<IGemsAnchor, FixedAnchor>(anchor);
            c.Bind<ChargeableGatesController>().AsMultiply().NonLazy();
            if (chestsFirst) c.BindController<ChestGatesController>();
            c.BindController<ChargeableGatesRootController>();
            if (!chestsFirst) c.BindController<ChestGatesController>();
            c.BindController<EvoGatesController>();
            c.BindController<MonsterGatesController>();
            c.BindController<HealGateController>();
        });
    }
    /// Lands `n` throws on a gate, as the throwing does.
    static void Land(ChargeableGate& gate, int n) {
        // DecreaseCounter takes a throw off as it leaves and returns what remains; handing that
        // number to SetCounterValue lands it. With a capacity of 2 the loop lands 1 and then 0,
        // and the 0 charges the gate.
        for (int i = 0; i < n; ++i) gate.SetCounterValue(gate.DecreaseCounter());
    }
    template <class V>
    V& Place(V& view, Zelmo::ViewList<V>& list, float z, float x = 0) {
        view.Owner().SetPosition({x, 0, z});
        list.push_back(&view);
        return view;
    }

    ChargeableGatesSettings chargeable;
    ChestGatesSettings chest;
    EvoGatesSettings evo;
    MonsterGatesSettings monster;
    FixedAnchor anchor;
    Zelmo::ViewList<MonsterGateView> monsterGates;
    Zelmo::ViewList<EvoGateView> evoGates;
    Zelmo::ViewList<ChestGateView> chestGates;
    Zelmo::ViewList<HealGateView> healGates;
    qv::Scene& scene = world.ActiveScene();
};

TEST_F(GateControllersTest, StandingInAGateAsksForThrowsEveryStepAndCountersComeBackOnRestart) {
    MonsterGateView& gate = Place(BuildMonsterGateTemplate(scene, nullptr), monsterGates, 20);
    gate.Initialize(GateColor::Red, MonsterSize::Small);
    gate.SetChargeCapacity(2);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    // Standing 5 short of the gate is enough, since its charge zone reaches out ahead of it.
    // Twelve ticks hold about ten physics steps, so the check asks for at least 8 and not for an
    // exact count.
    WalkTo({0, 0, 15}, 12);
    EXPECT_GE(Count("GateTriggered"), 8u);

    Land(gate, 2);
    Run(1);
    EXPECT_NEAR(gate.CounterText()->Owner().LocalScale().x, 0, 1e-4);  // a charged gate's counter shrinks away
    Dispatch(LevelEvents::Restart);
    // No tick runs between the restart and these checks, so counter, text and scale must be back
    // by the time the dispatch returns.
    EXPECT_EQ(gate.Counter(), 2);
    EXPECT_EQ(gate.CounterText()->Text(), "2");
    EXPECT_FLOAT_EQ(gate.CounterText()->Owner().LocalScale().x, 1);
}

TEST_F(GateControllersTest, AGateWithoutAPresetTurnsTransparentInsteadOfFailing) {
    MonsterGateView& gate = Place(BuildMonsterGateTemplate(scene, nullptr), monsterGates, 20);
    gate.Initialize(GateColor::Yellow, MonsterSize::Small);
    StartAll();
    EXPECT_NO_THROW(Dispatch(LevelEvents::Loaded));
}

TEST_F(GateControllersTest, EvolutionGatesGrowOrShrinkTheSquad) {
    EvoGateView& up = Place(BuildEvoGateTemplate(scene, nullptr), evoGates, 10);
    up.SetType(EvoGateType::Upgrade);
    EvoGateView& down = Place(BuildEvoGateTemplate(scene, nullptr), evoGates, 30);
    down.SetType(EvoGateType::Downgrade);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    WalkTo({0, 0, 10});
    WalkTo({0, 0, 30});
    // The upgrade gate gives two entries in this order, while the downgrade gate gives Downgrade
    // alone, with no EvoGatePassed.
    EXPECT_EQ(journal, (Journal{"Upgrade", "EvoGatePassed", "Downgrade"}));
}

TEST_F(GateControllersTest, AChargeableGateOpensOnlyOnceFilled) {
    EvoGateView& gate = Place(BuildEvoGateTemplate(scene, nullptr), evoGates, 20);
    gate.SetType(EvoGateType::Chargeable);
    gate.SetChargeCapacity(2);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    // Half a second gives the arrow time to move if it were going to; a closed gate must keep it
    // at rest.
    Run(0.5);
    EXPECT_FLOAT_EQ(gate.Owner().Find("Gate/EvolutionGate/ArrowHolder/Arrow")->LocalPosition().y, 0);  // still
    WalkTo({0, 0, 20});  // the field is closed: walking through does nothing
    EXPECT_EQ(Count("Upgrade"), 0u);
    // Passes are counted on entry, so the hero leaves the field here to make the walk after the
    // charge a fresh entry.
    WalkTo({0, 0, -20});

    Land(gate, 2);
    // Read without a tick in between: the charge is announced by the last landing itself.
    EXPECT_EQ(Count("EvoGateCharged"), 1u);
    // Outlasts the 0.2 s ActivationDuration, so field and arrow have reached their final values.
    Run(0.5);
    EXPECT_FLOAT_EQ(gate.FieldAlphaNow(), EvoGateView::FieldAlpha);
    EXPECT_FLOAT_EQ(gate.ArrowSaturationNow(), 1);
    EXPECT_NE(gate.Owner().Find("Gate/EvolutionGate/ArrowHolder/Arrow")->LocalPosition().y, 0);  // bobbing now
    WalkTo({0, 0, 20});
    EXPECT_EQ(Count("Upgrade"), 1u);
    EXPECT_EQ(Count("EvoGatePassed"), 1u);

    WalkTo({0, 0, -20});
    Dispatch(LevelEvents::Restart);
    gate.ResetCounter();  // as the gate-list controller does on the same restart
    EXPECT_FLOAT_EQ(gate.FieldAlphaNow(), 0);
    WalkTo({0, 0, 20});
    EXPECT_EQ(Count("Upgrade"), 1u);  // closed again
}

TEST_F(GateControllersTest, MovableGatesSlideWithTheHerosProgress) {
    EvoGateView& gate = Place(BuildEvoGateTemplate(scene, nullptr), evoGates, 40);
    gate.SetType(EvoGateType::Upgrade);
    gate.SetMovable(true);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    // The slide is read from the inner "Gate" object, not from the root that Place positioned.
    qv::GameObject& body = *gate.Owner().Find("Gate");
    // With the gate at 40 and an offset of 10, a hero distance of 30 is where the slide passes
    // through its middle.
    model->HeroDistance = 40 - evo.DistanceOffset;
    Ticks(1);
    EXPECT_NEAR(body.LocalPosition().x, 0, 1e-4);
    // At a speed of 0.5 this steps back by about 3.14, a quarter of the wave, where the offset
    // reaches its maximum. MaxMovingOffset is not set in SetUp, so the settings' own default
    // applies.
    model->HeroDistance -= static_cast<float>(M_PI / 2) / evo.MovingSpeed;
    Ticks(1);
    EXPECT_NEAR(body.LocalPosition().x, evo.MaxMovingOffset, 1e-4);
    Ticks(10);  // the hero stands still: so does the gate
    EXPECT_NEAR(body.LocalPosition().x, evo.MaxMovingOffset, 1e-4);
}

// The bool parameter goes to StartAll as `chestsFirst`, so the same chest opening is run under
// both binding orders.
class ChestOrderTest : public GateControllersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChestOrderTest, AChestPaysItsGemsWhateverTheHeroIsDoing) {
    ChestGateView& gate = Place(BuildChestGateTemplate(scene, nullptr), chestGates, 20);
    // Rewards snap to multiples of five. 25 is one already, so the claim below can be expected to
    // read exactly 25.
    gate.SetRewards(25);
    gate.SetChargeCapacity(1);
    StartAll(GetParam());  // and whichever controller hears the gate first
    Dispatch(LevelEvents::Loaded);
    model->HeroState = HeroState::Impact;  // pushed back by an obstacle as the last key lands
    Land(gate, 1);
    // Both entries are there before any tick has run, so they come straight from the landing.
    EXPECT_EQ(journal, (Journal{"ChestActivated", "FireworksShot"}));
    Run(0.15);
    EXPECT_TRUE(gate.AreGemsShown());
    EXPECT_EQ(Count("FireworksExplosion"), 1u);
    EXPECT_EQ(Count("Claim Gem 25"), 0u);
    // This makes 0.4 s since the landing. The claim falls between the two checks, after the burst
    // and before the flights are over.
    Run(0.25);
    EXPECT_EQ(Count("Claim Gem 25"), 1u);
    // Taken from the gate so that the waiting time follows the template's number of gems. At least
    // two are needed for the step between flights to matter.
    const size_t gems = gate.Gems().size();
    ASSERT_GT(gems, 1u);
    // The last flight starts (n - 1) steps after the first and lasts one flight.
    Run((gems - 1) * chest.GemsFlyingStep + chest.GemsFlyingTime - 0.1);
    // One CounterTick is counted per gem that arrives. With five gems the flights would last 4 x
    // 0.05 + 0.3 = 0.5 s, and a wait 0.1 s shorter must leave some still in the air.
    EXPECT_LT(Count("CounterTick"), gems);
    Run(0.2);
    EXPECT_EQ(Count("CounterTick"), gems);
    for (qv::GameObject* gem : gate.Gems()) EXPECT_NEAR(glm::distance(gem->Position(), anchor.at), 0, 1e-3);
    EXPECT_NEAR(gate.Owner().Find("ChestGate/Chest")->LocalScale().x, 0, 1e-4);  // the chest has shrunk away
}

INSTANTIATE_TEST_SUITE_P(BindingOrders, ChestOrderTest, ::testing::Bool());

TEST_F(GateControllersTest, ARestartStopsAnOpeningSoNothingIsPaidAfterIt) {
    ChestGateView& gate = Place(BuildChestGateTemplate(scene, nullptr), chestGates, 20);
    gate.SetChargeCapacity(1);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    Land(gate, 1);
    Run(0.15);  // the gems have burst out
    Dispatch(LevelEvents::Restart);
    // Far longer than the 0.4 s by which the other chest test has its claim, so an opening that
    // survived the restart would have paid by now.
    Run(2);
    // This gate was given no rewards, so it would pay the default of 15. The entry has to name
    // that amount, or the check would pass whatever happened.
    EXPECT_EQ(Count("Claim Gem 15"), 0u);
    EXPECT_EQ(Count("CounterTick"), 0u);
    EXPECT_FALSE(gate.AreGemsShown());
    EXPECT_FLOAT_EQ(gate.Owner().Find("ChestGate/Chest")->LocalScale().x, 1);
}

TEST_F(GateControllersTest, EveryHealGatePassHealsOnceAcrossPooledLevels) {
    Place(BuildHealGateTemplate(scene, nullptr), healGates, 10);
    Place(BuildHealGateTemplate(scene, nullptr), healGates, 30);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    WalkTo({0, 0, 10});
    WalkTo({0, 0, 30});
    EXPECT_EQ(Count("HealGatePassed"), 2u);
    Dispatch(LevelEvents::Clear);
    Dispatch(LevelEvents::Loaded);  // the next level reuses both gates
    WalkTo({0, 0, 10});
    // Two passes before the Clear and one after it. A reused gate subscribed a second time would
    // bring the count to 4.
    EXPECT_EQ(Count("HealGatePassed"), 3u);
}

}  // namespace
}  // namespace Game::test::gates
