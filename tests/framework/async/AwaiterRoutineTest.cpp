#include "framework/async/AsyncWaits.h"
#include "framework/async/AwaiterRoutine.h"
#include "framework/async/TaskYieldInstruction.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Zelmo;

namespace {

struct AsyncTest : ::testing::Test {
    qv::World world{1};
    qv::Scene& scene = world.CreateScene("Main");
};

qv::Routine Immediate(int* steps) {
    ++*steps;
    co_return;
}

qv::Routine WaitSeconds(double seconds) { co_await qv::Seconds(seconds); }

qv::Routine AwaitNextFrame(uint64_t* resumedAt) {
    co_await WaitForNextFrame{};
    *resumedAt = qv::Time::TickCount();
}

qv::Task<int> Fails() {
    co_await qv::NextTick();
    throw std::runtime_error("lost");
}

qv::Routine AwaitTask(qv::Future<int> task, std::string* error) {
    try {
        co_await TaskYieldInstructionExtension::AsRoutine(task);
    } catch (const std::exception& e) {
        *error = e.what();
    }
}

}  // namespace

TEST_F(AsyncTest, NextFrameResumesOnTheNextTickOnly) {
    uint64_t resumedAt = 0;
    const uint64_t start = qv::Time::TickCount();
    world.Routines().Start(AwaitNextFrame(&resumedAt));
    EXPECT_EQ(resumedAt, 0u);
    world.Tick();
    EXPECT_EQ(resumedAt, start + 1);

    int calls = 0;
    auto awaiter = AwaiterRoutineExtension::GetAwaiter(WaitForNextFrame{});
    awaiter.OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.Tick();
    EXPECT_EQ(calls, 1);
    world.Tick();
    EXPECT_EQ(calls, 1);  // once
}

TEST_F(AsyncTest, RoutinesCompleteWhenTheyEnd) {
    int steps = 0;
    auto quick = AwaiterRoutineExtension::GetAwaiter(Immediate(&steps));
    EXPECT_TRUE(quick.IsCompleted());  // within GetAwaiter
    EXPECT_EQ(steps, 1);

    auto slow = AwaiterRoutineExtension::GetAwaiter(WaitSeconds(0.1));
    int ticks = 0;
    while (!slow.IsCompleted() && ticks < 100) {
        world.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);  // 0.1 s of 1/60 s ticks
}

TEST_F(AsyncTest, MainThreadHopRunsOnTheMainThread) {
    bool here = false;
    AwaiterRoutineExtension::GetAwaiter(WaitForMainThread{}).OnCompleted([&] { here = true; });
    EXPECT_TRUE(here);

    AwaiterRoutineHost::Instance();  // the host exists before a worker posts
    std::thread::id ranOn;
    std::thread worker([&] {
        AwaiterRoutineExtension::GetAwaiter(WaitForMainThread{}).OnCompleted([&] { ranOn = std::this_thread::get_id(); });
    });
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    world.Tick();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AsyncTest, TheHostIsMadeAgainAfterItWasDestroyed) {
    auto& first = AwaiterRoutineHost::Instance();
    EXPECT_EQ(&AwaiterRoutineHost::Instance(), &first);
    first.Owner().Destroy();
    world.Tick();
    auto& second = AwaiterRoutineHost::Instance();
    int calls = 0;
    AwaiterRoutineExtension::GetAwaiter(WaitForNextFrame{}).OnCompleted([&] { ++calls; });
    world.Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second.Owner().IsDestroyed());
}

TEST_F(AsyncTest, AFailedTaskThrowsIntoTheWaitingRoutine) {
    auto future = qv::StartTask(world.Routines(), Fails());
    std::string error;
    world.Routines().Start(AwaitTask(future, &error));
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_EQ(error, "lost");
    EXPECT_THROW(TaskYieldInstructionExtension::AsRoutine(qv::Future<int>()), std::invalid_argument);
}

TEST_F(AsyncTest, CancellationEndsWaitsWithTheCancellationError) {
    std::vector<std::string> errors;
    int sink = qv::Log::AddSink([&](qv::LogLevel level, std::string_view m) {
        if (level == qv::LogLevel::Error) errors.emplace_back(m);
    });
    CancellationTokenSource source;
    auto delay = qv::StartTask(world.Routines(), Delay(10, source.Token()));
    world.Tick();
    int notified = 0;
    source.Token().Register([&] { ++notified; });
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(notified, 1);
    world.Tick();
    ASSERT_TRUE(delay.IsDone());
    EXPECT_THROW(delay.Result(), OperationCanceledException);

    auto early = qv::StartTask(world.Routines(), Yield(source.Token()));  // cancelled before it waits
    EXPECT_TRUE(early.IsFaulted());
    (void)early.IsDone();

    auto plain = qv::StartTask(world.Routines(), Yield());
    world.Tick();
    EXPECT_TRUE(plain.IsDone());
    EXPECT_FALSE(plain.IsFaulted());
    qv::Log::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << errors.front();  // a cancellation is not a failure
}

TEST(MainThreadDispatcher, AFailingCallbackKeepsTheOnesBehindItQueued) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Post([&] { ran.push_back(1); });
    dispatcher.Post([] { throw std::runtime_error("broken continuation"); });
    dispatcher.Post([&] { ran.push_back(3); });
    EXPECT_THROW(dispatcher.Drain(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    dispatcher.Post([&] { ran.push_back(4); });
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

