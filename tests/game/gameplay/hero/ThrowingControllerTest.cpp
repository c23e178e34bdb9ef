/*
 * Sends GateTriggered to a ThrowingController step by step and checks how many throwables leave,
 * when they land and what remains in the gate and in the pool. The controller announces a throw
 * with Thrown, and ThrowJournal answers by taking one from the model's counter, so the stock can
 * run out. The gate's Charged event goes into the same journal as the throws. The gate is 10 units
 * from the hero, so a flight lasts 10 / ThrowSpeed seconds, and tests choose the speed to have
 * landings fall before or after the moment they check.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/hero/ThrowingController.h"
#include "tests/game/gameplay/hero/HeroFixture.h"

#include <gtest/gtest.h>

namespace Game::test::hero {
namespace {

// Asks for eggs, which makes model->EggsCounter the stock that its throws use up.
class EggGate : public ChargeableGate {
public:
    CollectableType ThrowableType() const override { return CollectableType::Egg; }
};

/// Spends the run's counter as the collectable counters do, and journals throws and charges.
class ThrowJournal : public Zelmo::Controller {
public:
    ThrowJournal(Journal& journal, GameModel& model) : _journal(journal), _model(model) {
        AddListener(CollectablesEvents::Thrown, Zelmo::Callback<CollectableType>{this, [this](CollectableType type) {
                        // Without this the stock would never shrink, and the test with three eggs
                        // for a capacity of five could not run dry.
                        _model.ChangeCollectableValue(type, -1);
                        _journal.push_back("Thrown");
                    }});
        AddListener(CollectablesEvents::EggThrown, Zelmo::Callback<>{this, [this] { _journal.push_back("EggThrown"); }});
    }

private:
    Journal& _journal;
    GameModel& _model;
};

class ThrowingControllerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // A capacity of 2 or less gives the longest interval of 0.5 s, and larger ones share out
        // the one second. OffsetRange of zero leaves no spread.
        throwing.ChargeDuration = 1;
        throwing.MaxDelay = 0.5f;
        throwing.ThrowSpeed = 20;
        throwing.HideDelay = 0.2f;
        throwing.OffsetRange = {0, 0};
        // Counts how often an egg is really built, so a test can tell a pooled egg from a new one.
        // The view gets a null trail, which makes these eggs throwables without one.
        const Zelmo::Template<ThrowableView> egg{"Egg", [this](qv::Scene& scene, qv::GameObject* parent) -> ThrowableView& {
                                                     ++builds;
                                                     qv::GameObject& object = scene.CreateObject("Egg", parent);
                                                     auto& view = object.AddComponent<BallView>();
                                                     view.SetParts(&object.CreateChild("Visual"), ParticleEffect(), nullptr);
                                                     return view;
                                                 }};
        throwing.Templates = {{CollectableType::Egg, egg}, {CollectableType::Energy, egg}, {CollectableType::Key, egg}};
        MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(throwing);
            c.BindController<ThrowJournal>();
            c.BindController<ThrowingController>();
        });
        Ticks(1);
        controller = Find<ThrowingController>();
        ASSERT_NE(controller, nullptr);
        // Charged belongs to the gate and not to the context, so it is listened to directly and
        // put in the journal by hand.
        gate.Charged.AddListener(Zelmo::Callback<>{&gate, [this] { journal.push_back("Charged"); }});
        gate.Owner().SetPosition({0, 0, 10});
        model->HeroPosition = {0, 0, 0};
    }
    /// The hero stands in the gate for `ticks` physics steps.
    void StandInGate(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The event is repeated before each tick, so standing in the gate lasts only as long
            // as it is sent. The cast gives the pointer the event's own type, which EggGate* would
            // not match.
            Dispatch(GatesEvents::GateTriggered, static_cast<ChargeableGate*>(&gate));
            Ticks(1);
        }
    }

    ThrowingSettings throwing;
    EggGate& gate = world.CreateObject("Gate").AddComponent<EggGate>();
    ThrowingController* controller = nullptr;
    int builds = 0;
};

TEST_F(ThrowingControllerTest, TheIntervalSpreadsAChargeOverChargeDurationAndShrinksWithSpeed) {
    // ChargeDuration over capacity: 1 / 4 is 0.25 s, while 1 / 1 would be 1 s and is cut to 0.5. A
    // capacity of 0 also gives MaxDelay.
    EXPECT_FLOAT_EQ(throwing.GetDelay(4), 0.25f);
    EXPECT_FLOAT_EQ(throwing.GetDelay(1), 0.5f) << "MaxDelay wins";
    EXPECT_FLOAT_EQ(throwing.GetDelay(0), 0.5f);

    struct Case {
        float speed;
        int throwsInOneSecond;
    };
    // Capacity 40 charged over 10 s: a throw each 0.25 s, or each 0.125 s at double speed.
    throwing.ChargeDuration = 10;
    for (const Case& c : {Case{1, 4}, Case{2, 8}}) {
        // Clears what the case before left behind; the capacity, the stock and the speed are then
        // set anew.
        Dispatch(LevelEvents::Restart);
        gate.SetChargeCapacity(40);
        model->EggsCounter = 100;
        model->HeroSpeedMultiplier = c.speed;
        journal.clear();
        StandInGate(60);
        // One throw either way is allowed, as the count depends on where in the interval the first
        // one falls.
        EXPECT_NEAR(Count("Thrown"), c.throwsInOneSecond, 1) << "speed " << c.speed;
        EXPECT_EQ(Count("EggThrown"), Count("Thrown"));
    }
}

TEST_F(ThrowingControllerTest, ThreeEggsIntoACapacityOfFiveLeaveTheGateAtTwo) {
    gate.SetChargeCapacity(5);
    model->EggsCounter = 3;
    // 300 ticks are 5 s, while five throws 0.2 s apart need about one, so the stock is what ends
    // the throwing, not the time.
    StandInGate(300);
    EXPECT_EQ(Count("Thrown"), 3);
    EXPECT_EQ(gate.Counter(), 2);
    EXPECT_TRUE(gate.IsNotCharged());
    EXPECT_EQ(Count("Charged"), 0);
}

TEST_F(ThrowingControllerTest, ThrowsInFlightCoverTheChargeAndTheLastLandingChargesIt) {
    gate.SetChargeCapacity(2);
    model->EggsCounter = 10;
    throwing.ThrowSpeed = 4;  // 2.5 s in the air, far longer than the 0.5 s between throws
    // 90 ticks are 1.5 s: time for both throws, but too early for the first landing at 2.5 s. The
    // counter is therefore already 0 while Charged has not been sent, which is the state to tell
    // apart here.
    StandInGate(90);
    EXPECT_EQ(Count("Thrown"), 2);
    EXPECT_EQ(gate.Counter(), 0) << "counted down as they left";
    EXPECT_EQ(Count("Charged"), 0);
    StandInGate(120);
    EXPECT_EQ(Count("Thrown"), 2) << "no throw beyond what the gate needs";
    EXPECT_EQ(Count("Charged"), 1);
    // A landed egg stays visible for HideDelay, 0.2 s or 12 ticks, before it is parked; 20 ticks
    // cover that.
    Ticks(20);
    ASSERT_NE(controller->GetPool(CollectableType::Egg), nullptr);
    EXPECT_EQ(controller->GetPool(CollectableType::Egg)->ParkedCount(), 2u);

    gate.SetChargeCapacity(1);
    StandInGate(60);
    // Still the two builds from the first charge.
    EXPECT_EQ(builds, 2) << "a parked egg is thrown again";
}

TEST_F(ThrowingControllerTest, ARestartHidesThrowsInFlightAndNoLandingFollows) {
    gate.SetChargeCapacity(3);
    model->EggsCounter = 10;
    throwing.ThrowSpeed = 2;
    // At speed 2 a flight takes 5 s, so after 40 ticks, 0.67 s, whatever has been thrown is still
    // in the air.
    StandInGate(40);
    ThrowingController::Pool& pool = *controller->GetPool(CollectableType::Egg);
    ASSERT_GE(pool.ActiveCount(), 1u);
    Dispatch(LevelEvents::Restart);
    EXPECT_EQ(pool.ActiveCount(), 0u);
    qv::GameObject* layer = world.ActiveScene().Find(ThrowingController::LayerName);
    ASSERT_NE(layer, nullptr);
    for (size_t i = 0; i < layer->ChildCount(); ++i) EXPECT_FALSE(layer->Child(i).ActiveSelf());
    // The throws had already counted the gate down, so it is set back to 3. The 400 ticks that
    // follow are 6.7 s, longer than a flight, and a landing that outlived the restart would show
    // in the checks below.
    gate.ResetCounter();
    Ticks(400);
    EXPECT_EQ(gate.Counter(), 3);
    EXPECT_EQ(Count("Charged"), 0);
}

TEST_F(ThrowingControllerTest, ATrailFollowsAThrowUntilItStopsAndAThrowableWithoutOneSkipsIt) {
    // The data allows a throwable with no trail, like this fixture's eggs: both calls do nothing.
    auto& bare = world.CreateObject("Bare").AddComponent<BallView>();
    EXPECT_NO_THROW(bare.PlayTrail());
    EXPECT_NO_THROW(bare.StopTrail());

    qv::GameObject& egg = world.CreateObject("Trailed");
    auto& view = egg.AddComponent<BallView>();
    auto& trail = egg.CreateChild("Trail").AddComponent<qv::TrailRenderer>();
    trail.SetTime(0.3f);
    trail.SetEmitting(false);
    view.SetTrail(&trail);
    // Stopping before the first play shows that a stop does not cost the trail its authored time
    // of 0.3 s.
    view.StopTrail();
    view.PlayTrail();
    EXPECT_TRUE(trail.IsEmitting());
    EXPECT_FLOAT_EQ(trail.Time(), 0.3f) << "a stop and a play give the authored length back";
    // The trail grows from movement, so the egg is moved on before each tick to give it points
    // that the stop can then clear.
    for (int i = 0; i < 4; ++i) {
        egg.SetPosition({0, 0, static_cast<float>(i)});
        Ticks(1);
    }
    ASSERT_GE(trail.PointCount(), 2u);
    view.StopTrail();
    EXPECT_FALSE(trail.IsEmitting());
    EXPECT_EQ(trail.PointCount(), 0u) << "the drawn trail vanishes at once";
    egg.SetPosition({0, 0, 9});
    Ticks(1);
    EXPECT_EQ(trail.PointCount(), 0u) << "and no new one grows until the next throw";
}

}  // namespace
}  // namespace Game::test::hero
