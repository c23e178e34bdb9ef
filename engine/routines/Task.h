#pragma once
// Awaitable tasks: coroutines that produce a value, and futures that complete later.
//
//     Task<int> CountGems() { co_await Seconds(1); co_return 3; }
//     Routine Use() { int n = co_await CountGems(); ... }           // nested, like a Routine
//     Future<int> f = StartTask(world.Routines(), CountGems());    // detached; poll or await f
//     Completion<bool> done;  ...  done.SetResult(true);          // completed by a callback
//
// Awaiting a future that is already complete costs no tick; otherwise it resumes on the tick after
// completion. A task that fails passes its exception to whoever awaits it; a failure nobody observes is logged.
#include "engine/routines/Routine.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace qv {

struct Unit {};

/// The error of an operation that was cancelled on purpose. A task that ends with it is not logged.
class TaskCanceled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <class T>
struct FutureCore {
    bool done = false;
    bool observed = false;
    std::optional<Stored<T>> value;
    std::exception_ptr error;
};

void LogUnobservedTaskError(std::exception_ptr error);

}  // namespace detail

template <class T = void>
class Future {
public:
    Future() = default;
    explicit Future(std::shared_ptr<detail::FutureCore<T>> core) : _core(std::move(core)) {}

    bool Valid() const { return static_cast<bool>(_core); }
    bool IsDone() const { return _core && _core->done; }
    bool IsFaulted() const { return _core && _core->error; }
    /// The value; throws the task's exception, or std::logic_error when not done.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("future read before it completed");
        _core->observed = true;
        if (_core->error) std::rethrow_exception(_core->error);
        if constexpr (!std::is_void_v<T>) return *_core->value;
    }

    bool await_ready() const noexcept { return !_core || _core->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _core->observed = true;
        Until wait([core = _core] { return core->done; });
        wait.await_suspend(h);
    }
    decltype(auto) await_resume() const {
        if (!_core) {
            if constexpr (std::is_void_v<T>) return;
            else throw std::logic_error("awaited an empty future");
        } else {
            return Result();
        }
    }

private:
    std::shared_ptr<detail::FutureCore<T>> _core;
};

/// The writing side of a Future. Only the first result or error counts.
template <class T = void>
class Completion {
public:
    Completion() : _core(std::make_shared<detail::FutureCore<T>>()) {}
    Future<T> GetFuture() const { return Future<T>(_core); }
    bool IsDone() const { return _core->done; }

    template <class... V>
    bool SetResult(V&&... v) {
        if (_core->done) return false;
        if constexpr (std::is_void_v<T>) _core->value.emplace();
        else _core->value.emplace(std::forward<V>(v)...);
        _core->done = true;
        return true;
    }
    bool SetError(std::exception_ptr error) {
        if (_core->done) return false;
        _core->error = error;
        _core->done = true;
        if (!_core->observed) detail::LogUnobservedTaskError(error);
        return true;
    }

private:
    std::shared_ptr<detail::FutureCore<T>> _core;
};

/// A lazy coroutine with a result. Awaiting it runs it as a child; StartTask runs it detached.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct PromiseValue : detail::PromiseBase {
        std::optional<detail::Stored<T>> value;
        template <class V>
        void return_value(V&& v) { value.emplace(std::forward<V>(v)); }
    };
    struct PromiseVoid : detail::PromiseBase {
        void return_void() {}
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, PromiseVoid, PromiseValue> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }
    };

    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Task() {
        if (_h) _h.destroy();
    }

    bool await_ready() const noexcept { return !_h || _h.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        _h.promise().root = parent.promise().root;
        _h.promise().continuation = parent;
        return _h;
    }
    decltype(auto) await_resume() {
        if (!_h) throw std::logic_error("awaited an empty task");
        if (_h.promise().error) std::rethrow_exception(_h.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*_h.promise().value);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

namespace detail {
template <class T>
Routine DriveTask(Task<T> task, Completion<T> completion) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completion.SetResult();
        } else {
            completion.SetResult(co_await task);
        }
    } catch (...) {
        completion.SetError(std::current_exception());
    }
}
}  // namespace detail

/// Runs a task detached; its first step runs now. Stopping the owner abandons it (the future never completes).
template <class T>
Future<T> StartTask(RoutineScheduler& scheduler, Task<T> task, GameObject* owner = nullptr) {
    Completion<T> completion;
    auto future = completion.GetFuture();
    scheduler.Start(detail::DriveTask<T>(std::move(task), completion), owner, "task");
    return future;
}

}  // namespace qv
