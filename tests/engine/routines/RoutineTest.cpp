/*
 * Runs coroutines on game objects and checks when each step happens. The coroutine bodies append
 * words to one shared list, the tests advance the world tick by tick, and the list is then
 * compared with the expected order. Starting a routine runs it up to its first wait, and later
 * steps run inside World::Tick. The cases cover nesting, the ways a routine can end (stopped,
 * owner destroyed or deactivated, exception), the length of waits, and values returned by tasks.
 */
#include "engine/core/Log.h"
#include "engine/routines/Task.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

// Shared by the coroutines, the Guard destructor and the tests; the fixture clears it before each
// test, so no steps leak from one into the next.
std::vector<std::string> gSteps;

Routine Inner() {
    gSteps.push_back("inner.1");
    co_await NextTick();
    gSteps.push_back("inner.2");
    co_await NextTick();
    gSteps.push_back("inner.3");
}

// Waiting on Inner runs its first step at once, and "outer.2" follows "inner.3" within the same
// tick: neither the call nor the return costs a tick of its own.
Routine Outer() {
    gSteps.push_back("outer.1");
    co_await Inner();
    gSteps.push_back("outer.2");
}

// The routine takes a pointer because its handle exists only after StartRoutine has returned. The
// first wait must stay ahead of Stop, otherwise the handle would still be empty when it is used.
Routine StopSelf(RoutineHandle* self) {
    co_await NextTick();
    gSteps.push_back("before");
    self->Stop();
    gSteps.push_back("runs on to its wait");
    co_await NextTick();
    gSteps.push_back("never");
}

// There is no wait before Destroy, so the owner is destroyed while StartRoutine is still running
// on it.
Routine DestroyOwner(GameObject* owner) {
    owner->Destroy();
    gSteps.push_back("after destroy");
    co_await NextTick();
    gSteps.push_back("never");
}

// The wait moves the throw out of the start call and into a world tick.
Routine Throws() {
    co_await NextTick();
    throw std::runtime_error("boom");
}

Routine WaitSeconds(double s) {
    co_await Seconds(s);
    gSteps.push_back("waited");
}

Task<int> Answer() {
    co_await NextTick();
    co_return 42;
}

// The result is written when the task finishes, a tick after the start, so the int must live at
// least that long.
Routine AwaitAnswer(int* out) { *out = co_await Answer(); }

// Its destructor shows the moment a coroutine frame is freed, since locals of a suspended
// coroutine live in that frame.
struct Guard {
    ~Guard() { gSteps.push_back("frame freed"); }
};
Routine HoldsGuard() {
    Guard g;
    // Long enough that the wait cannot run out during the test; the guard can then go only because
    // the routine was ended.
    co_await NextTick(1000);
}

struct RoutineTest : ::testing::Test {
    void SetUp() override { gSteps.clear(); }
    World world{1};
    GameObject& owner = world.CreateObject("owner");
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNestingResumesTheParent) {
    owner.StartRoutine(Outer());
    EXPECT_EQ(gSteps, (std::vector<std::string>{"outer.1", "inner.1"}));
    world.Tick();
    EXPECT_EQ(gSteps.back(), "inner.2");
    world.Tick();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"outer.1", "inner.1", "inner.2", "inner.3", "outer.2"}));
}

TEST_F(RoutineTest, StoppingTheOuterFreesTheInner) {
    // Outer is suspended inside Inner here. If Inner stayed scheduled after the stop, the two
    // ticks below would add "inner.2" and "inner.3".
    auto h = owner.StartRoutine(Outer());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    world.Tick();
    world.Tick();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"outer.1", "inner.1"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    RoutineHandle self;
    self = owner.StartRoutine(StopSelf(&self));
    world.Tick();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"before", "runs on to its wait"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerRunsOnAndIsFreed) {
    owner.StartRoutine(DestroyOwner(&owner));
    world.Tick();
    world.Tick();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"after destroy"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItAndInactiveOwnersStartNothing) {
    auto h = owner.StartRoutine(HoldsGuard());
    owner.SetActive(false);
    // No tick has run since SetActive, so both the end of the routine and the freeing of its frame
    // happen inside that call.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(gSteps, (std::vector<std::string>{"frame freed"}));
    // On an inactive owner not even the first step runs: the list keeps its single entry, and the
    // handle returned is not running.
    auto none = owner.StartRoutine(Outer());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(gSteps.size(), 1u);
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineAndIsLogged) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    std::vector<std::string> heard;
    world.Routines().SetErrorHandler([&](const std::string& name, const std::string& what) { heard.push_back(name + ": " + what); });
    // Started through the scheduler in order to give a name, which the error handler receives as
    // its first argument.
    auto bad = world.Routines().Start(Throws(), &owner, "loader");
    auto good = owner.StartRoutine(WaitSeconds(0.1));
    // 0.1 s is 6 ticks, so ten are enough for the healthy routine to finish after the other one
    // has thrown.
    for (int i = 0; i < 10; ++i) world.Tick();
    // The sink writes to a local vector by reference, so it has to be removed before that vector
    // goes away.
    Log::RemoveSink(sink);
    EXPECT_FALSE(bad.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(heard, (std::vector<std::string>{"loader: boom"}));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"waited"}));
}

TEST_F(RoutineTest, EveryWaitCostsAtLeastOneTickAndSecondsFollowTheTimeScale) {
    struct Case {
        double seconds;
        float scale;
        int ticks;
    };
    // A tick is 1/60 s. Zero seconds still costs one tick, 0.5 s takes 30, and at half scale each
    // tick adds only 1/120 s, so the same wait takes 60.
    for (auto [seconds, scale, ticks] : {Case{0, 1, 1}, Case{0.5, 1, 30}, Case{0.5, 0.5f, 60}}) {
        gSteps.clear();
        world.GetClock().SetScale(scale);
        owner.StartRoutine(WaitSeconds(seconds));
        int n = 0;
        // The limit of 1000 turns a wait that never ends into a failed comparison instead of a
        // hang.
        while (gSteps.empty() && n < 1000) {
            world.Tick();
            ++n;
        }
        EXPECT_EQ(n, ticks) << seconds << " s at scale " << scale;
    }
}

TEST_F(RoutineTest, TasksReturnValuesAndFuturesCompleteFromCallbacks) {
    int answer = 0;
    owner.StartRoutine(AwaitAnswer(&answer));
    world.Tick();
    EXPECT_EQ(answer, 42);

    // Answer waits one tick before it returns, so the future is open after the start and done
    // after a single tick.
    auto future = StartTask(world.Routines(), Answer());
    EXPECT_FALSE(future.IsDone());
    world.Tick();
    ASSERT_TRUE(future.IsDone());
    EXPECT_EQ(future.Result(), 42);

    Completion<std::string> completion;
    EXPECT_TRUE(completion.SetResult("first"));
    EXPECT_FALSE(completion.SetResult("second")) << "only the first result counts";
    EXPECT_EQ(completion.GetFuture().Result(), "first");
}
