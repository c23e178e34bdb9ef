/*
 * Builds the public waits from one helper: each passes a condition and its token to WaitFor, which
 * polls through qv::Until and reports cancellation as an exception. FireAndForget instead starts a
 * task inside a routine that absorbs its outcome.
 */
#include "framework/async/AsyncWaits.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace Zelmo {

namespace {

qv::Task<void> WaitFor(std::function<bool()> done, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Cancellation is tested first, so the condition is not called once the token is cancelled.
    // The token is copied into the lambda because the check after the wait needs it too; if both
    // hold on the same tick, cancellation wins.
    co_await qv::Until([done = std::move(done), token] { return token.IsCancellationRequested() || done(); });
    token.ThrowIfCancellationRequested();
}

// Takes the task by value so that the routine's frame keeps it alive until it ends.
qv::Routine Forget(qv::Task<void> task) {
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
        qv::Log::Error("task ended by an exception: {}", e.what());
    }
}

}  // namespace

qv::Task<void> Yield(CancellationToken token) {
    return WaitFor([] { return true; }, std::move(token));
}

qv::Task<void> Delay(double seconds, CancellationToken token) {
    // The end is fixed when Delay is called, not when its task is awaited.
    const double end = qv::Time::Now() + seconds;
    // The tolerance absorbs rounding in summed tick times: ten ticks of 0.1 add up to just under
    // 1, which would otherwise cost a one-second wait another tick.
    return WaitFor([end] { return qv::Time::Now() + 1e-9 >= end; }, std::move(token));
}

qv::Task<void> DelayUnscaled(double seconds, CancellationToken token) {
    const double end = qv::Time::UnscaledNow() + seconds;
    return WaitFor([end] { return qv::Time::UnscaledNow() + 1e-9 >= end; }, std::move(token));
}

qv::Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return WaitFor(std::move(condition), std::move(token));
}

qv::Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitFor([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

// The caller gets nothing back to stop the task with, so a task that must be stoppable needs its
// own token.
void FireAndForget(qv::Task<void> task) { qv::World::Current().Routines().Start(Forget(std::move(task)), nullptr, "task"); }

}  // namespace Zelmo
