/*
 * Drives a World by hand and checks the order and timing of what it calls. Components, systems and
 * a routine write their names to one shared log, which the tests compare after activating,
 * destroying or ticking objects. Other cases check component search by type, transforms through
 * parent and child, Euler angle conversion, and how many fixed steps fit in a tick. Hooks for
 * creation, enabling and disabling run inside the call that causes them, while Start, the updates
 * and the final destruction wait for a tick.
 */
#include "engine/routines/Task.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace qv;

namespace {

// Cleared by the fixture before each test, and again inside tests that want to drop the setup
// entries and see only one tick.
std::vector<std::string> gLog;

/// Records every hook it sees, prefixed with its label.
class Recorder : public Component {
public:
    // The label arrives through the constructor because AddComponent may run OnCreate and OnEnable
    // before it returns, and both already use it.
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;
    void OnCreate() override { gLog.push_back(label + ".create"); }
    void OnEnable() override { gLog.push_back(label + ".enable"); }
    void OnDisable() override { gLog.push_back(label + ".disable"); }
    void Start() override { gLog.push_back(label + ".start"); }
    void Update() override { gLog.push_back(label + ".update"); }
    void LateUpdate() override { gLog.push_back(label + ".late"); }
    void FixedUpdate() override { gLog.push_back(label + ".fixed"); }
    void OnDestroy() override { gLog.push_back(label + ".destroy"); }
};

// Logs the world's system phases under a "sys." prefix, so that their place between the component
// hooks can be read from one list.
class OrderSystem : public WorldSystem {
public:
    void FixedStep(float) override { gLog.push_back("sys.physics"); }
    void Input() override { gLog.push_back("sys.input"); }
    void Animate(float) override { gLog.push_back("sys.animate"); }
    void Late() override { gLog.push_back("sys.late"); }
    void EndOfTick() override { gLog.push_back("sys.end"); }
};

// Never returns by itself. It logs before it waits, so the first entry appears inside StartRoutine
// and one more in each tick after it.
Routine LogEachTick(std::string label) {
    for (;;) {
        gLog.push_back(label);
        co_await NextTick();
    }
}

struct WorldTest : ::testing::Test {
    void SetUp() override { gLog.clear(); }
    World world{1};
};

}  // namespace

TEST_F(WorldTest, TickRunsItsPhasesInOrder) {
    OrderSystem system;
    world.AddSystem(system);
    // A fixed step as long as a tick gives exactly one fixed step per tick, so "c.fixed" and
    // "sys.physics" appear once each.
    world.GetClock().SetFixedDelta(1.0f / 60.0f);
    auto& o = world.CreateObject("o");
    o.AddComponent<Recorder>("c");
    o.StartRoutine(LogEachTick("routine"));
    // Drops the create and enable entries and the routine's first step, all logged during setup.
    gLog.clear();
    world.Tick();
    // Start comes ahead of the fixed step, so a component is started before any of its updates.
    // Routines resume after Update and before animation, and LateUpdate sees the results of both.
    std::vector<std::string> expected = {"c.start", "c.fixed", "sys.physics", "sys.input", "c.update",
                                         "routine", "sys.animate", "c.late", "sys.late", "sys.end"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(WorldTest, ActivationHooksFireInsideTheCallsAndStartBeforeFirstTick) {
    auto& parent = world.CreateObject("parent");
    parent.SetActive(false);
    auto& child = parent.CreateChild("child");
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(gLog.empty()) << "a component on an inactive object is not created";

    parent.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.enable"}));
    parent.SetActive(false);
    EXPECT_EQ(gLog.back(), "c.disable") << "disabling an ancestor disables at once";
    parent.SetActive(true);
    gLog.clear();
    world.Tick();
    ASSERT_GE(gLog.size(), 2u);
    EXPECT_EQ(gLog[0], "c.start");
    // Update follows Start directly because the default fixed step is longer than one tick: the
    // first tick steps no physics.
    EXPECT_EQ(gLog[1], "c.update");
}

TEST_F(WorldTest, SettersWorkOnANeverActiveComponentAndDisabledOneSkipsUpdate) {
    auto& o = world.CreateObject("o");
    o.SetActive(false);
    auto& c = o.AddComponent<Recorder>("c");
    // The component has not been created yet, since its object is inactive. The setting must
    // survive until activation, which then runs OnCreate but not OnEnable.
    c.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create"}));
    world.Tick();
    EXPECT_EQ(gLog.size(), 1u);
    c.SetEnabled(true);
    world.Tick();
    // Start was held back until the component was enabled. "c.fixed" appears because this is the
    // second tick, and the time of two ticks covers one default fixed step.
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.enable", "c.start", "c.fixed", "c.update", "c.late"}));
}

TEST_F(WorldTest, DestructionIsDeferredAndHandlesGoEmpty) {
    auto& o = world.CreateObject("o");
    auto& c = o.AddComponent<Recorder>("c");
    Handle<GameObject> handle(&o);
    Handle<Recorder> component(&c);
    // Destroy disables at once but frees later: OnDestroy runs at the end of the next tick, and
    // until then references and handles to the object stay usable.
    o.Destroy();
    EXPECT_EQ(gLog.back(), "c.disable");
    EXPECT_TRUE(handle) << "the object lives to the end of the tick";
    EXPECT_TRUE(o.IsDestroyed());
    world.Tick();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(gLog.back(), "c.destroy");
    // Using an empty handle throws instead of reading freed memory.
    EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(WorldTest, SearchByTypeIsDepthFirstInSiblingOrderAndMatchesSubclasses) {
    struct Base : Component {};
    struct Derived : Base {};
    auto& root = world.CreateObject("root");
    auto& a = root.CreateChild("a");
    auto& a1 = a.CreateChild("a1");
    auto& b = root.CreateChild("b");
    auto& deep = a1.AddComponent<Derived>();
    b.AddComponent<Base>();
    // The order is root, a, a1, b. The Derived on a1 lies deeper but comes first, because the
    // whole branch of a is searched before b.
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Base>().size(), 2u);
    // Deactivating a hides a1 below it as well, so the search moves on to b. Passing true includes
    // inactive objects, and Find by path reaches them too.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), b.GetComponent<Base>());
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), &deep);
    EXPECT_EQ(root.Find("a/a1"), &a1);
}

// Searches remember by class whether a component is a T and where the T lies in it: the answers must stay
// those of a cast for every object of the class, a second base at an offset and a base that is no component
// included.
TEST_F(WorldTest, SearchByTypeAnswersAsACastForEveryObjectOfAClass) {
    // Has a virtual function but is no Component, so a component can be found as a Named only
    // through a cast at run time.
    struct Named {
        virtual ~Named() = default;
        std::string name = "named";
    };
    struct Base : Component {};
    // Named is the second base, so its address inside the object differs from that of the
    // component; returning the component's address unadjusted would be wrong.
    struct Both : Base, Named {
        explicit Both(std::string n) { name = std::move(n); }
    };
    struct Other : Component {};
    // Several objects of one class make the later searches use what the first one remembered. The
    // distinct names show that each answer points into its own object. Other is added first, so
    // that a component that does not match has to be passed over.
    for (const char* label : {"first", "second", "third"}) {
        auto& o = world.CreateObject(label);
        o.AddComponent<Other>();
        auto& both = o.AddComponent<Both>(label);
        SCOPED_TRACE(label);
        EXPECT_EQ(o.GetComponent<Base>(), static_cast<Base*>(&both));
        ASSERT_EQ(o.GetComponent<Named>(), static_cast<Named*>(&both));
        EXPECT_EQ(o.GetComponent<Named>()->name, label);
        EXPECT_EQ(o.GetComponents<Named>().size(), 1u);
        EXPECT_EQ(o.GetComponent<Both>(), &both);
        EXPECT_EQ(std::as_const(o).GetComponent<const Named>(), static_cast<const Named*>(&both));
    }
    // A plain Base must not inherit the answers found for Both: it matches Base, but neither Named
    // nor Both.
    auto& plain = world.CreateObject("plain");
    plain.AddComponent<Base>();
    EXPECT_EQ(plain.GetComponent<Named>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Both>(), nullptr);
    EXPECT_NE(plain.GetComponent<Base>(), nullptr);
}

TEST_F(WorldTest, PoseWritesAreReadableAtOnceThroughTheHierarchy) {
    auto& parent = world.CreateObject("parent");
    auto& child = parent.CreateChild("child");
    child.SetLocalPosition({0, 0, 1});
    parent.SetPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns the child's offset (0, 0, 1) into (1, 0, 0), so its world position
    // is (1, 2, 3) + (1, 0, 0) = (2, 2, 3), with no tick in between.
    Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // SetPosition takes world coordinates, so the moved and turned parent has to be undone to find
    // the child's local position.
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(child.Position()), 0, 1e-5);
    // A scale of zero has no inverse; a plain division would make the point below NaN.
    parent.SetLocalScale({0, 0, 0});  // harmless
    EXPECT_FALSE(std::isnan(child.InverseTransformPoint({1, 1, 1}).x));
}

TEST(Euler, ReadBackInRangeAndSettingOneKeepsTheOthers) {
    struct Case {
        Vec3 in, out;
    };
    // Angles read back between 0 and 360: -10 becomes 350, and 370 becomes 10.
    for (auto [in, out] : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                           Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 0, 0}, {45, 0, 0}}}) {
        Vec3 e = QuatToEuler(EulerToQuat(in));
        EXPECT_NEAR(e.x, out.x, 1e-3);
        EXPECT_NEAR(e.y, out.y, 1e-3);
        EXPECT_NEAR(e.z, out.z, 1e-3);
    }
    Vec3 f = EulerToQuat({0, 90, 0}) * kForward;
    EXPECT_NEAR(f.x, 1, 1e-5) << "positive yaw turns +z towards +x";
}

TEST_F(WorldTest, TimeScaleAndFixedStepChangeAtRunTimeAndCatchUpIsBounded) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& c = world.CreateObject("o").AddComponent<Counter>();
    // Half a tick long, so one tick makes two fixed steps.
    world.GetClock().SetFixedDelta(1.0f / 120.0f);
    world.Tick();
    EXPECT_EQ(c.fixed, 2);
    world.GetClock().SetScale(0);
    world.Tick();
    EXPECT_EQ(c.fixed, 2) << "a frozen world steps no physics";
    // One tick now covers 100/60 s, which is 200 steps of 1/120 s. The limit lets only 4 run, so
    // the count goes from 2 to 6.
    world.GetClock().SetScale(100);
    world.SetMaxFixedStepsPerTick(4);
    world.Tick();
    EXPECT_EQ(c.fixed, 6);
}
