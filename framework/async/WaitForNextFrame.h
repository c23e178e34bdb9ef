#pragma once
#include "engine/routines/Routine.h"

namespace Zelmo {

/// Resumes at the next tick, never within the current one. Awaitable in routines and tasks, and through
/// GetAwaiter by code that is not a routine.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        qv::NextTick().await_suspend(h);
    }
    WaitForNextFrame await_resume() const noexcept { return {}; }
};

}  // namespace Zelmo
