#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace qv;

namespace {

/// Logs "self>other:event" for every contact its object hears; can run an action on the first enter.
class ContactLog : public Component, public ContactListener {
public:
    explicit ContactLog(std::vector<std::string>& log) : log(log) {}
    std::vector<std::string>& log;
    std::function<void(Collider&, Collider&)> onEnter;
    void OnTriggerEnter(Collider& self, Collider& other) override {
        Add(self, other, "enter");
        if (onEnter) onEnter(self, other);
    }
    void OnTriggerStay(Collider& self, Collider& other) override { Add(self, other, "stay"); }
    void OnTriggerExit(Collider& self, Collider& other) override { Add(self, other, "exit"); }
    void OnCollisionEnter(Collider& self, const Collision& c) override { Add(self, *c.other, "hit"); }
    void Add(Collider& self, Collider& other, const char* what) { log.push_back(self.Owner().Name() + ">" + other.Owner().Name() + ":" + what); }
};

struct PhysicsTest : ::testing::Test {
    World world{1};
    PhysicsSystem physics{world};
    std::vector<std::string> log;

    PhysicsTest() { world.GetClock().SetFixedDelta(1.0f / 60.0f); }

    GameObject& Box(const std::string& name, Vec3 at, Vec3 size = Vec3{1}, bool trigger = false) {
        auto& o = world.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        o.AddComponent<ContactLog>(log);
        return o;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(PhysicsTest, ObjectMovedByItsTransformEntersStaysAndExitsATrigger) {
    auto& gate = Box("gate", {0, 0, 0}, {2, 2, 0.5f}, true);
    auto& hero = Box("hero", {0, 0, -3});
    (void)gate;
    world.Tick();
    EXPECT_EQ(Take(), Events{});

    hero.SetPosition({0, 0, -0.5f});
    world.Tick();
    EXPECT_EQ(Take(), (Events{"gate>hero:enter", "hero>gate:enter"}));
    world.Tick();
    world.Tick();
    EXPECT_EQ(Take(), (Events{"gate>hero:stay", "hero>gate:stay", "gate>hero:stay", "hero>gate:stay"}));

    hero.SetPosition({0, 0, 3});
    world.Tick();
    EXPECT_EQ(Take(), (Events{"gate>hero:exit", "hero>gate:exit"}));
    world.Tick();
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTest, TriggersSeeTriggersButSolidsWithoutBodiesDoNotTouch) {
    Box("a", {0, 0, 0}, Vec3{1}, true);
    Box("b", {0.5f, 0, 0}, Vec3{1}, true);
    Box("wall", {5, 0, 0});
    Box("post", {5.5f, 0, 0});  // two static solids overlapping: no event, no body
    world.Tick();
    EXPECT_EQ(Take(), (Events{"a>b:enter", "b>a:enter"}));
}

TEST_F(PhysicsTest, SignalsHearTheSameEventsAndAThrowingCallbackEndsOnlyItself) {
    auto& gate = Box("gate", {0, 0, 0}, Vec3{1}, true);
    Box("egg", {0, 0, 0});
    std::vector<std::string> heard, errors;
    int sink = qv::Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto& c = *gate.GetComponent<Collider>();
    c.triggerEntered.Add(&gate, [](Collider&) { throw std::runtime_error("gate jammed"); });
    c.triggerEntered.Add(&gate, [&](Collider& other) { heard.push_back("enter " + other.Owner().Name()); });
    auto stay = c.triggerStayed.Add(&gate, [&](Collider& other) { heard.push_back("stay " + other.Owner().Name()); });
    world.Tick();
    world.Tick();
    c.triggerStayed.Remove(stay);
    world.Tick();
    qv::Log::RemoveSink(sink);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter egg", "stay egg"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gate jammed"), std::string::npos);
    EXPECT_EQ(Take(), (Events{"gate>egg:enter", "egg>gate:enter", "gate>egg:stay", "egg>gate:stay", "gate>egg:stay", "egg>gate:stay"}));
}

TEST_F(PhysicsTest, ColliderDisabledInACallbackHearsNothingMoreAndEntersAnewWhenEnabled) {
    auto& hero = Box("hero", {0, 0, 0});
    Box("g1", {0, 0, 0.6f}, Vec3{1}, true);  // the gates overlap the hero, not each other
    Box("g2", {0, 0, -0.6f}, Vec3{1}, true);
    auto& heroLog = *hero.GetComponent<ContactLog>();
    // The first gate the hero meets switches its collider off: the second gate is never heard this step.
    heroLog.onEnter = [&](Collider& self, Collider&) { self.SetEnabled(false); };
    world.Tick();
    EXPECT_EQ(Take(), (Events{"hero>g1:enter"}));
    world.Tick();
    EXPECT_EQ(Take(), Events{});  // disabled: no stay, and no exit either

    heroLog.onEnter = nullptr;
    hero.GetComponent<Collider>()->SetEnabled(true);  // a new enable serial: the hero now hears second
    world.Tick();
    EXPECT_EQ(Take(), (Events{"g1>hero:enter", "hero>g1:enter", "g2>hero:enter", "hero>g2:enter"}));

    // Deactivating the object and activating it again within one tick also counts as a new enter.
    hero.SetActive(false);
    hero.SetActive(true);
    world.Tick();
    EXPECT_EQ(Take(), (Events{"g1>hero:enter", "hero>g1:enter", "g2>hero:enter", "hero>g2:enter"}));
}

TEST_F(PhysicsTest, ContactOrderFollowsEnableOrderNotAddresses) {
    // The same scene built twice, with objects allocated in a different order, reports the same sequence.
    auto run = [](bool reverseAllocation) {
        World w{1};
        PhysicsSystem p{w};
        w.GetClock().SetFixedDelta(1.0f / 60.0f);
        std::vector<std::string> out;
        std::vector<GameObject*> objects;
        const char* names[] = {"d", "a", "c", "b"};
        for (int i = 0; i < 4; ++i) objects.push_back(&w.CreateObject(names[reverseAllocation ? 3 - i : i]));
        if (reverseAllocation) std::reverse(objects.begin(), objects.end());
        for (auto* o : objects) {  // enable order is d, a, c, b either way
            o->AddComponent<SphereCollider>(1.0f).SetTrigger(true);
            o->AddComponent<ContactLog>(out);
        }
        w.Tick();
        return out;
    };
    Events first = run(false);
    EXPECT_EQ(first, run(true));
    EXPECT_EQ(first, (Events{"d>a:enter", "a>d:enter", "d>c:enter", "c>d:enter", "d>b:enter", "b>d:enter", "a>c:enter",
                          "c>a:enter", "a>b:enter", "b>a:enter", "c>b:enter", "b>c:enter"}));
}

TEST_F(PhysicsTest, DynamicBodyFallsOntoTheGroundAndReportsOneHit) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& brick = Box("brick", {0, 2, 0}, {1, 0.5f, 0.5f});
    auto& body = brick.AddComponent<Rigidbody>();
    body.SetMass(2);
    Collision hit;
    brick.GetComponent<Collider>()->collided.Add(&brick, [&](const Collision& c) { hit = c; });
    for (int i = 0; i < 120; ++i) world.Tick();
    EXPECT_EQ(Take(), (Events{"ground>brick:hit", "brick>ground:hit"}));
    EXPECT_GT(hit.normal.y, 0.99f);              // from the ground towards the brick
    EXPECT_LT(hit.relativeVelocity.y, -3.0f);    // it was falling onto it
    EXPECT_NEAR(brick.Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);

    // An impulse shows in the velocity at once, and the step carries the body along it.
    body.AddImpulse({0, 0, 4});
    EXPECT_FLOAT_EQ(body.Velocity().z, 2.0f);
    world.Tick();
    EXPECT_GT(brick.Position().z, 0.02f);

    // Writing the pose teleports the body.
    brick.SetPosition({3, 5, 0});
    world.Tick();
    EXPECT_NEAR(brick.Position().x, 3.0f, 0.01f);
    EXPECT_NEAR(brick.Position().y, 5.0f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformShovesADynamicOneAtItsSpeed) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& crate = Box("crate", {0, 0.5f, 2});
    crate.AddComponent<Rigidbody>();
    auto& paddle = Box("paddle", {0, 0.6f, 0}, {2, 1, 0.2f});  // just clear of the ground
    auto& kinematic = paddle.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    for (int i = 0; i < 60 && crate.GetComponent<Rigidbody>()->Velocity().z < 1; ++i) {
        paddle.Translate({0, 0, 5.0f / 60});  // 5 m/s
        world.Tick();
    }
    EXPECT_NEAR(kinematic.Velocity().z, 5.0f, 0.01f);
    EXPECT_GT(crate.GetComponent<Rigidbody>()->Velocity().z, 3.0f);
    // The hit is reported although the crate is already flying off when the step ends.
    EXPECT_EQ(Take(), (Events{"ground>crate:hit", "crate>ground:hit", "crate>paddle:hit", "paddle>crate:hit"}));
}

// A still kinematic body sleeps, and so do the bodies resting on it; moving it wakes them and carries them on.
TEST_F(PhysicsTest, BodiesRestingOnAStillKinematicBodySleepUntilItMovesAgain) {
    auto& deck = Box("deck", {0, -0.5f, 0}, {20, 1, 20});
    auto& platform = deck.AddComponent<Rigidbody>();
    platform.SetKinematic(true);
    auto& crate = Box("crate", {0, 0.5f, 0});
    auto& body = crate.AddComponent<Rigidbody>();
    int ticks = 0;
    while (!body.IsSleeping() && ticks < 600) {
        world.Tick();
        ++ticks;
    }
    EXPECT_TRUE(platform.IsSleeping());
    ASSERT_TRUE(body.IsSleeping()) << "a crate on a platform that never moved is still simulated after 10 s";
    EXPECT_LT(ticks, 240);
    const Vec3 rest = crate.Position();
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_EQ(crate.Position(), rest);

    for (int i = 0; i < 30; ++i) {
        deck.Translate({0, 0.5f / 60, 0});  // rises at 0.5 m/s
        world.Tick();
    }
    EXPECT_FALSE(platform.IsSleeping());
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_NEAR(platform.Velocity().y, 0.5f, 0.01f);
    EXPECT_NEAR(crate.Position().y, rest.y + 0.25f, 0.05f) << "lifted with the deck";
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_TRUE(platform.IsSleeping());
    EXPECT_EQ(platform.Velocity(), Vec3{0});
}

// Colliders of one ignore group pass through each other without a push or an event; out of the group they meet.
TEST_F(PhysicsTest, CollidersOfOneIgnoreGroupNeverMeet) {
    physics.SetGravity(Vec3{0});
    auto& a = Box("a", {0, 0, 0});
    auto& b = Box("b", {0.5f, 0, 0});
    a.AddComponent<Rigidbody>();
    b.AddComponent<Rigidbody>();
    const uint32_t group = Collider::NewIgnoreGroup();
    EXPECT_NE(group, 0u);
    EXPECT_NE(Collider::NewIgnoreGroup(), group);
    a.GetComponent<Collider>()->SetIgnoreGroup(group);
    b.GetComponent<Collider>()->SetIgnoreGroup(group);
    for (int i = 0; i < 10; ++i) world.Tick();
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(a.Position(), Vec3(0));
    EXPECT_EQ(b.Position(), Vec3(0.5f, 0, 0));

    b.GetComponent<Collider>()->SetIgnoreGroup(0);
    for (int i = 0; i < 10; ++i) world.Tick();
    EXPECT_EQ(Take(), (Events{"a>b:hit", "b>a:hit"}));
    EXPECT_GT(b.Position().x - a.Position().x, 0.9f) << "pushed apart";
}

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidAndSkipsTriggersUnlessAsked) {
    auto& nearBox = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    Box("mist", {0, 0, 2}, Vec3{1}, true);
    auto hit = physics.Raycast({0, 0, 0}, kForward, 50);
    ASSERT_TRUE(hit);  // colliders created this tick are already seen
    EXPECT_EQ(hit->collider->Owner().Name(), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(physics.Raycast({0, 0, 0}, kForward, 50, true)->collider->Owner().Name(), "mist");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, kForward, 4));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vec3{0}, 50));

    nearBox.SetPosition({0, 0, 7});  // a moved collider is seen where it is now
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, kForward, 50)->distance, 6.5f, 1e-3f);
}

TEST_F(PhysicsTest, BallJointHoldsABodyUnderItsAnchor) {
    auto& anchor = world.CreateObject("anchor");
    anchor.AddComponent<SphereCollider>(0.1f);
    anchor.AddComponent<Rigidbody>().SetUseGravity(false);
    anchor.GetComponent<Rigidbody>()->SetMass(1000);
    auto& bob = world.CreateObject("bob");
    bob.SetPosition({1, 0, 0});
    bob.AddComponent<SphereCollider>(0.1f);
    bob.AddComponent<Rigidbody>();
    auto& joint = bob.AddComponent<PhysicsJoint>(JointKind::Ball, anchor.GetComponent<Rigidbody>());
    joint.anchor = {-1, 0, 0};
    for (int i = 0; i < 90; ++i) world.Tick();
    EXPECT_NEAR(glm::length(bob.Position() - anchor.Position()), 1.0f, 0.05f);
    EXPECT_LT(bob.Position().y, -0.3f);  // it swung down
}

// A trigger's overlap is tested by the shapes' cores and margins: a shape just touching the gate's face must
// enter, one just clear of it must not, one sunk deep inside (cores overlapping) must stay, and each must exit
// once it leaves, whatever its shape or turn.
TEST_F(PhysicsTest, TriggerOverlapHoldsAtTheFacesAndDeepInsideForEveryShape) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> shape;
        float halfWidth;  // the probe's reach along x from its centre, metres
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vec3{1}); }, 0.5f},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(0.4f); }, 0.4f},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.3f, 1.8f); }, 0.3f},
        {"turned box",
         [](GameObject& o) {
             o.SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3{0, 1, 0}));
             o.AddComponent<BoxCollider>(Vec3{1});
         },
         0.5f * std::sqrt(2.0f)},
    };
    // The gate's face is at x = 1. A box's margin rounds its corners by a few centimetres: the turned box is
    // tested 3 cm either side of its corner's point.
    Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& probe = world.CreateObject(c.name);
        probe.SetPosition({5, 0, 0});
        c.shape(probe);
        probe.GetComponent<Collider>()->SetTrigger(true);
        probe.AddComponent<ContactLog>(log);
        world.Tick();
        Take();
        const std::string enter = std::string("gate>") + c.name + ":enter";
        const std::string stay = std::string("gate>") + c.name + ":stay";
        const std::string exit = std::string("gate>") + c.name + ":exit";
        auto gateHeard = [&] {
            std::vector<std::string> heard;
            for (auto& line : Take())
                if (line.rfind("gate>", 0) == 0) heard.push_back(line);
            return heard;
        };

        probe.SetPosition({1 + c.halfWidth + 0.03f, 0, 0});
        world.Tick();
        EXPECT_EQ(gateHeard(), Events{}) << "a hair clear of the face";
        probe.SetPosition({1 + c.halfWidth - 0.03f, 0, 0});
        world.Tick();
        EXPECT_EQ(gateHeard(), Events{enter}) << "a hair inside the face";
        probe.SetPosition({0.1f, 0.05f, 0});
        world.Tick();
        EXPECT_EQ(gateHeard(), Events{stay}) << "deep inside";
        probe.SetPosition({5, 0, 0});
        world.Tick();
        EXPECT_EQ(gateHeard(), Events{exit});
        probe.SetActive(false);
        world.Tick();
    }
}
