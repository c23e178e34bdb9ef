/*
 * Checks gate views and labels by calling them directly and reading their state and signals,
 * without a context or any controller. Counting has two halves that callers pair: DecreaseCounter
 * when a throw leaves and SetCounterValue when it lands. The trigger test alone walks the
 * fixture's hero through the physics world.
 */
#include "game/gameplay/gates/GateLabel.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/gates/GatesLayout.h"
#include "tests/game/gameplay/gates/GatesFixture.h"

#include <gtest/gtest.h>

namespace Game::test::gates {
namespace {

// These tests do not call Start, so the fixture's Dispatch has no context to work with here;
// signals are heard on the views themselves.
class GateViewsTest : public GatesFixture {
protected:
    qv::Scene& scene = world.ActiveScene();
};

TEST_F(GateViewsTest, TheCounterFallsAsThrowsLeaveAndChargesOnTheLastLanding) {
    MonsterGateView& gate = BuildMonsterGateTemplate(scene, nullptr);
    std::vector<std::string> signals;
    gate.CounterChanged.AddListener(Zelmo::Callback<ChargeableGate*>{&gate, [&](ChargeableGate*) { signals.push_back("changed"); }});
    gate.Charged.AddListener(Zelmo::Callback<ChargeableGate*>{&gate, [&](ChargeableGate*) { signals.push_back("charged"); }});

    gate.SetChargeCapacity(2);
    EXPECT_TRUE(gate.IsNotCharged());
    // The two initialisers run from left to right, so `first` holds the result of the earlier
    // throw.
    const int first = gate.DecreaseCounter(), second = gate.DecreaseCounter();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(gate.IsCharged());  // every throw it needs has left, none has landed
    EXPECT_EQ(gate.CounterText()->Text(), "2");
    // Landing takes the value returned when that throw left, so the shown number follows the
    // landings. One of two landed gives a fill of 0.5.
    gate.SetCounterValue(first);
    EXPECT_EQ(signals, (std::vector<std::string>{"changed"}));
    EXPECT_EQ(gate.CounterText()->Text(), "1");
    EXPECT_FLOAT_EQ(gate.Fill(), 0.5f);  // the panel's meter fills as throws land, not as they leave
    gate.SetCounterValue(second);
    EXPECT_FLOAT_EQ(gate.Fill(), 1);
    // The order counts: the last landing reports the change first and the charge after it.
    EXPECT_EQ(signals, (std::vector<std::string>{"changed", "changed", "charged"}));

    // Puts the text where a charged gate's shrinking leaves it, so the reset has to bring back the
    // scale along with the number and the fill.
    gate.SetCounterScale(0);
    gate.ResetCounter();
    EXPECT_EQ(gate.Counter(), 2);
    EXPECT_FLOAT_EQ(gate.Fill(), 0);
    EXPECT_EQ(gate.CounterText()->Owner().LocalScale(), qv::Vec3(1));

    signals.clear();
    gate.SetChargeCapacity(0);  // an empty gate is charged at once and says nothing
    EXPECT_TRUE(gate.IsCharged());
    EXPECT_TRUE(signals.empty());
}

TEST_F(GateViewsTest, ChestRewardsSnapToFivesHalvesToEven) {
    ChestGateView& gate = BuildChestGateTemplate(scene, nullptr);
    EXPECT_EQ(gate.Rewards(), 15);  // never given rewards
    struct Case {
        int given, stored;
    };
    // Values go to the nearest multiple of five: 7 / 5 = 1.4 becomes 1 and gives 5, 8 / 5 = 1.6
    // becomes 2 and gives 10, and -3 / 5 = -0.6 becomes -1 and gives -5. A whole number never lies
    // exactly between two multiples.
    for (Case c : {Case{0, 0}, {2, 0}, {3, 5}, {7, 5}, {8, 10}, {12, 10}, {13, 15}, {17, 15}, {-3, -5}}) {
        gate.SetRewards(c.given);
        EXPECT_EQ(gate.Rewards(), c.stored) << c.given;
    }
    // The data carries the snapped 10, not the 12 that was passed in.
    gate.SetRewards(12);
    EXPECT_EQ(gate.GetData().Rewards, 10);
}

TEST_F(GateViewsTest, AuthoredCapacitiesAreRedrawnSafely) {
    MonsterGateView& monster = BuildMonsterGateTemplate(scene, nullptr);
    // An authored capacity of 0 leaves the choice to the default, here 4. A negative one is
    // brought up to 0 by Redraw and so falls back to the default too, while a positive one such as
    // 7 wins over it.
    monster.SetCapacityInternal(0);
    monster.SetDefaultCapacity(4);
    EXPECT_EQ(monster.Capacity(), 4);
    monster.SetCapacityInternal(-2);
    monster.Redraw();
    EXPECT_EQ(monster.CapacityInternal(), 0);
    EXPECT_EQ(monster.Capacity(), 4);
    monster.SetCapacityInternal(7);
    monster.Redraw();
    EXPECT_EQ(monster.Capacity(), 7);

    EvoGateView& evo = BuildEvoGateTemplate(scene, nullptr);
    // No default is set on this gate, so the corrected capacity stays 0, and a gate that needs no
    // throws counts as charged.
    evo.SetCapacityInternal(-1);
    evo.Redraw();
    EXPECT_EQ(evo.Capacity(), 0);
    EXPECT_TRUE(evo.IsCharged());
}

TEST_F(GateViewsTest, EvolutionGateTypesShowTheirStateAndSlideMirrored) {
    EvoGateView& gate = BuildEvoGateTemplate(scene, nullptr);
    // A chargeable gate starts closed, with no field, a colourless arrow and its counter shown.
    // The other type tried below has its full field at once and hides the counter.
    gate.SetType(EvoGateType::Chargeable);
    EXPECT_FLOAT_EQ(gate.FieldAlphaNow(), 0);
    EXPECT_FLOAT_EQ(gate.ArrowSaturationNow(), 0);
    EXPECT_TRUE(gate.Owner().Find("Gate/Counter")->ActiveSelf());
    gate.SetType(EvoGateType::Downgrade);
    EXPECT_FLOAT_EQ(gate.FieldAlphaNow(), EvoGateView::FieldAlpha);
    EXPECT_FALSE(gate.Owner().Find("Gate/Counter")->ActiveSelf());
    gate.SetColorPreset({EvoGateType::Downgrade, "evo_down_arrow", "evo_down_field", {1, 0, 0, 1}});
    // The downgrade arrow is turned half round about z. The angle is compared with a tolerance
    // because it is a computed one.
    EXPECT_NEAR(gate.Owner().Find("Gate/EvolutionGate/ArrowHolder/Arrow")->LocalEulerAngles().z, 180, 1e-3);

    gate.SetInverted(true);
    // Inversion flips the sign of the offset, so 1.5 is expected as -1.5, and ResetState brings
    // the gate back to the middle.
    gate.SetOffset(1.5f);
    EXPECT_FLOAT_EQ(gate.Owner().Find("Gate")->LocalPosition().x, -1.5f);
    gate.ResetState();
    EXPECT_FLOAT_EQ(gate.Owner().Find("Gate")->LocalPosition().x, 0);
}

TEST_F(GateViewsTest, UnknownGateMaterialsAreNamed) {
    MonsterGateView& gate = BuildMonsterGateTemplate(scene, nullptr);
    // A name that is given but not known throws, while empty names, as in the next check, are
    // accepted.
    EXPECT_THROW(gate.SetColorPreset({GateColor::Red, "gate_arc_crimson", "", "", {1, 1, 1, 1}}), std::invalid_argument);
    EXPECT_NO_THROW(gate.SetColorPreset(GateColorPreset{}));  // an empty preset: transparent, not an error
    EXPECT_NE(GateLabel::Icon("icon_egg"), nullptr);
    // Caught by hand and not with EXPECT_THROW because the message is checked as well: it must
    // name the missing icon.
    try {
        GateLabel::Icon("icon_none");
        ADD_FAILURE() << "a missing label icon was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("icon_none"), std::string::npos) << e.what();
    }
}

TEST_F(GateViewsTest, LabelPicturesAreSharedWhileShownAndLetGoOnceNoLabelShowsThem) {
    qv::GameObject& holder = scene.CreateObject("Labels");
    GateLabel& label = GateLabel::Create(holder, "Counter");
    GateLabel& twin = GateLabel::Create(holder, "Twin");
    auto material = [](GateLabel& l) { return l.Owner().GetComponentInChildren<qv::MeshRenderer>(true)->GetMaterial(); };
    label.SetText("7");
    twin.SetText("7");
    EXPECT_EQ(material(label), material(twin)) << "one text, one picture";
    // Held weakly, since a shared pointer here would itself keep the picture alive and expired()
    // could not become true.
    const std::weak_ptr<const qv::Material> seven = material(label);

    // A long game prints many numbers: those no label shows any more do not stay.
    twin.SetText("x2");
    // Both labels have to let go of "7": `twin` did so with "x2", and `label` does on the first
    // pass. The check waits for all 200 texts, so it does not demand release at the very moment of
    // the change.
    for (int n = 100; n < 300; ++n) label.SetText(std::to_string(n));
    EXPECT_TRUE(seven.expired());
    // Held as a shared pointer, so the picture outlives the moment when `twin` shows "7". Getting
    // the same pointer back for "x2" then means the picture was found again and not made anew.
    const qv::MaterialPtr shown = material(twin);
    for (int n = 300; n < 500; ++n) label.SetText(std::to_string(n));
    EXPECT_EQ(material(twin), shown);
    twin.SetText("7");
    twin.SetText("x2");
    EXPECT_EQ(material(twin), shown) << "the shown picture stayed shared";
}

/// The hero's contacts: gates of the charging kinds report every physics step inside, the passable ones once
/// per entry, and nothing but the hero counts.
TEST_F(GateViewsTest, TriggersHearTheHeroOnly) {
    MonsterGateView& monster = BuildMonsterGateTemplate(scene, nullptr);
    // The three gates stand at x = -20, 20 and 0, so that each stop of the hero touches one of
    // them.
    monster.Owner().SetPosition({-20, 0, 10});
    EvoGateView& evo = BuildEvoGateTemplate(scene, nullptr);
    evo.Owner().SetPosition({20, 0, 10});
    // An upgrade gate has its field open from the start, so no throws are needed before it can be
    // passed.
    evo.SetType(EvoGateType::Upgrade);
    HealGateView& heal = BuildHealGateTemplate(scene, nullptr);
    heal.Owner().SetPosition({0, 0, 10});
    int triggered = 0, evoPassed = 0, healPassed = 0;
    monster.Triggered.AddListener(Zelmo::Callback<ChargeableGate*>{&monster, [&](ChargeableGate*) { ++triggered; }});
    evo.Passed.AddListener(Zelmo::Callback<EvoGateView*>{&evo, [&](EvoGateView*) { ++evoPassed; }});
    heal.Passed.AddListener(Zelmo::Callback<>{&heal, [&] { ++healPassed; }});

    WalkTo({-20, 0, 6}, 12);  // in the monster gate's charge zone for 12 ticks: about 10 physics steps
    EXPECT_GE(triggered, 8);
    WalkTo({20, 0, 10}, 12);  // through the evolution gate's field
    WalkTo({0, 0, 10}, 12);   // and the heal gate's
    EXPECT_EQ(evoPassed, 1);
    EXPECT_EQ(healPassed, 1);
    // Out and in again: a pass is counted per entry, however many ticks the hero stays inside.
    WalkTo({0, 0, 30});
    WalkTo({0, 0, 10});
    EXPECT_EQ(healPassed, 2);

    hero.SetTag("Monster");  // a squad monster walking through does not count
    WalkTo({0, 0, 30});
    WalkTo({0, 0, 10});
    EXPECT_EQ(healPassed, 2);
}

}  // namespace
}  // namespace Game::test::gates
