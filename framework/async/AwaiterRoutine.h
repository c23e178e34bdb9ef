#pragma once
// Awaiting the engine's waits from code that is not a routine.
//
//     auto wait = AwaiterRoutineExtension::GetAwaiter(qv::Seconds(0.5));   // starts on the host now
//     wait.OnCompleted([] { ... });                                       // runs on the main loop, once
//     auto hop = AwaiterRoutineExtension::GetAwaiter(WaitForMainThread{});
//     hop.OnCompleted([] { ... });                                        // from a worker: runs on the main thread
//
// Each awaiter starts a routine on AwaiterRoutineHost that performs the wait and then completes the awaiter,
// calling its continuation once. A wait that ends at its first step (a routine with no wait) completes inside
// GetAwaiter. Inside routines and tasks, await the wait object itself (co_await qv::Seconds(0.5)): that
// resumes on the tick the wait ends, while co_await on an awaiter resumes on the tick after it completed.
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "framework/async/AwaiterRoutineHost.h"
#include "framework/async/WaitForMainThread.h"
#include "framework/async/WaitForNextFrame.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Zelmo {

/// A wait object polled once a frame: it waits while KeepWaiting() is true.
template <class W>
concept CustomWait = requires(W& w) {
    { w.KeepWaiting() } -> std::convertible_to<bool>;
};

template <class T>
class AwaiterRoutine {
public:
    explicit AwaiterRoutine(T instruction) : _state(std::make_shared<State>(std::move(instruction))) {}
    virtual ~AwaiterRoutine() = default;

    const T& Instruction() const { return _state->instruction; }
    bool IsCompleted() const { return _state->isCompleted; }
    /// Stores the continuation; it runs once, when the wait ends (at once if it already has).
    virtual void OnCompleted(std::function<void()> continuation) {
        if (_state->isCompleted) {
            if (continuation) continuation();
            return;
        }
        _state->continuation = std::move(continuation);
    }
    /// The wait object itself.
    const T& GetResult() const { return _state->instruction; }

    bool await_ready() const { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (std::is_base_of_v<qv::detail::PromiseBase, P>) {
            qv::Until([state = _state] { return state->isCompleted; }).await_suspend(h);
        } else {
            OnCompleted([h] { h.resume(); });
        }
    }
    const T& await_resume() const { return GetResult(); }

    /// The host's side: the routine that performs the wait.
    qv::Routine MakeRoutine() { return Perform(_state); }
    void Started(qv::RoutineHandle routine) { _state->routine = std::move(routine); }
    void Stop() { _state->routine.Stop(); }

protected:
    struct State {
        explicit State(T i) : instruction(std::move(i)) {}
        T instruction;
        std::function<void()> continuation;
        bool isCompleted = false;
        qv::RoutineHandle routine;

        /// Records the completion; on true calls the stored continuation once and forgets it.
        void SetCompleted(bool value) {
            isCompleted = value;
            if (value && continuation) {
                auto run = std::move(continuation);
                continuation = nullptr;
                run();
            }
        }
    };
    std::shared_ptr<State> _state;

private:
    static qv::Routine Perform(std::shared_ptr<State> state) {
        if constexpr (std::is_same_v<T, qv::Routine>) {
            co_await state->instruction;
        } else if constexpr (std::is_same_v<T, WaitForNextFrame>) {
            co_await qv::NextTick();
        } else if constexpr (std::is_same_v<T, std::shared_ptr<qv::SceneLoad>>) {
            while (state->instruction && !state->instruction->isDone) co_await qv::NextTick();
        } else if constexpr (CustomWait<T>) {
            while (state->instruction.KeepWaiting()) co_await qv::NextTick();
        } else {
            T wait = state->instruction;  // a leaf wait consumes what it holds
            co_await wait;
        }
        state->SetCompleted(true);
    }
};

/// The hop onto the main thread: no routine; completes at once on the main thread, else on the host's tick.
class AwaiterRoutineWaitForMainThread : public AwaiterRoutine<WaitForMainThread> {
public:
    AwaiterRoutineWaitForMainThread() : AwaiterRoutine(WaitForMainThread{}) {}

    void OnCompleted(std::function<void()> continuation) override {
        _state->continuation = std::move(continuation);
        MainThreadDispatcher& main = AwaiterRoutineHost::SynchronizationContext();
        if (main.IsMainThread()) {
            _state->SetCompleted(true);
            return;
        }
        main.Post([state = _state] { state->SetCompleted(true); });
    }
};

struct AwaiterRoutineExtension {
    template <class T>
        requires(std::is_same_v<T, qv::Routine> || std::is_same_v<T, WaitForNextFrame> || std::is_same_v<T, qv::Seconds> ||
                 std::is_same_v<T, qv::RealSeconds> || std::is_same_v<T, qv::EndOfTick> || std::is_same_v<T, qv::Until> ||
                 std::is_same_v<T, std::shared_ptr<qv::SceneLoad>> || CustomWait<T>)
    static AwaiterRoutine<T> GetAwaiter(T wait) {
        AwaiterRoutine<T> awaiter(std::move(wait));
        AwaiterRoutineHost::Instance().StartAwaiterRoutine(awaiter);
        return awaiter;
    }
    static AwaiterRoutineWaitForMainThread GetAwaiter(WaitForMainThread) { return {}; }
};

}  // namespace Zelmo
