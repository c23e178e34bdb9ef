#pragma once
// A routine's wait for a task: co_await TaskYieldInstructionExtension::AsRoutine(future) resumes when the future completes and throws
// the task's exception into the routine when it failed.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"

#include <stdexcept>
#include <utility>

namespace Zelmo {

template <class T = void>
class TaskYieldInstruction {
public:
    explicit TaskYieldInstruction(qv::Future<T> task) : _task(std::move(task)) {
        if (!_task.Valid()) throw std::invalid_argument("task");
    }

    const qv::Future<T>& Task() const { return _task; }
    /// Polled once a frame: whether to go on waiting; throws the task's exception once it failed.
    bool KeepWaiting() const {
        if (_task.IsFaulted()) _task.Result();
        return !_task.IsDone();
    }
    /// The task's result (for T other than void).
    decltype(auto) Result() const { return _task.Result(); }

    bool await_ready() const { return !KeepWaiting(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        qv::Until([task = _task] { return task.IsDone(); }).await_suspend(h);
    }
    void await_resume() const { KeepWaiting(); }

private:
    qv::Future<T> _task;
};

struct TaskYieldInstructionExtension {
    /// A routine's wait for `task`; an empty future fails.
    template <class T>
    static TaskYieldInstruction<T> AsRoutine(qv::Future<T> task) {
        return TaskYieldInstruction<T>(std::move(task));
    }
};

}  // namespace Zelmo
