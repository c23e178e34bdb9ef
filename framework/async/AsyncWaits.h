#pragma once
// Awaitable waits for tasks, resumed by the main loop, each ending with OperationCanceledException when its
// token is cancelled.
//
//     qv::Task<> Blink(Handle<HudView> hud, Zelmo::CancellationToken token) {
//         co_await Zelmo::Delay(0.2, token);          // scaled seconds
//         co_await Zelmo::Yield(token);               // the next tick
//         co_await Zelmo::WaitUntil([hud] { return !hud || hud->Ready(); }, token);
//     }
//     Zelmo::FireAndForget(Blink(hud, source.Token()));
//
// Every wait costs at least one tick, as the engine's routines do. A token already cancelled ends the wait
// before it waits; cancellation during a wait is seen at the next tick.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "framework/async/CancellationToken.h"

#include <functional>

namespace Zelmo {

/// Waits one tick.
qv::Task<void> Yield(CancellationToken token = {});
/// Waits `seconds` of scaled time (at least one tick).
qv::Task<void> Delay(double seconds, CancellationToken token = {});
/// Waits `seconds` of real time, unaffected by the time scale (at least one tick).
qv::Task<void> DelayUnscaled(double seconds, CancellationToken token = {});
/// Waits until `condition` holds, checked once a tick from the next tick on.
qv::Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Waits while `condition` holds.
qv::Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Runs a task detached on the current world's routines. A failure is logged, a cancellation is not.
void FireAndForget(qv::Task<void> task);

}  // namespace Zelmo
