#pragma once
// Routines: C++20 coroutines resumed by the world once a tick, in the order they were started.
//
//     Routine CheerThenRun(Handle<MonsterView> monster, float delay) {
//         co_await Seconds(delay);                       // scaled time
//         if (monster) co_await monster->PlayCheer();    // nested: the inner routine's first step runs now
//     }
//     RoutineHandle h = object.StartRoutine(CheerThenRun(view, 0.5f));
//
// Rules:
// - A routine's first step runs inside the call that starts it. Every wait costs at least one tick.
// - Routines nest; stopping the outer stops the inner.
// - A routine owned by a scene object ends when that object is deactivated; starting one on an inactive
//   object does nothing.
// - A routine may stop itself or destroy its owner: it runs on to its next wait, and its frame is freed then.
// - An exception ends that one routine and is logged; the game goes on.
// - Take coroutine parameters by value, and never make a capturing lambda a coroutine: the frame outlives
//   the caller's locals and the lambda object.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class GameObject;
class RoutineScheduler;

namespace detail {

enum class WaitKind : uint8_t { None, Ticks, ScaledUntil, UnscaledUntil, Predicate, EndOfTick };

/// One running top-level routine and what it waits for.
struct RoutineState {
    std::coroutine_handle<> top;       // owned frame of the outermost routine
    std::coroutine_handle<> resumeAt;  // innermost suspended frame
    WaitKind wait = WaitKind::None;
    uint64_t notBeforeTick = 0;  // a wait costs at least one tick
    uint64_t tickTarget = 0;
    double timeTarget = 0;
    std::function<bool()> predicate;
    GameObject* owner = nullptr;
    bool running = false;  // inside resume
    bool stopped = false;
    bool finished = false;
    std::string name;
    RoutineScheduler* scheduler = nullptr;
};

struct PromiseBase {
    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
};

/// Registers a wait on the routine's root; used by every leaf awaitable.
template <class Promise>
void Park(std::coroutine_handle<Promise> h) {
    h.promise().root->resumeAt = h;
}

uint64_t CurrentTick();
double CurrentScaledTime();
double CurrentUnscaledTime();

}  // namespace detail

/// A coroutine that returns nothing. Lazy: it runs when started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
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
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    bool Valid() const { return static_cast<bool>(_h); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        _h.promise().root = parent.promise().root;
        _h.promise().continuation = parent;
        return _h;
    }
    void await_resume() {
        if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_h, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

/// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    /// Stops it; a routine that stops itself runs on to its next wait. Safe on an ended routine.
    void Stop();
    bool operator==(const RoutineHandle& o) const { return !_state.owner_before(o._state) && !o._state.owner_before(_state); }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

// --- leaf awaitables ---

/// Waits `seconds` of scaled time, at least one tick.
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* r = h.promise().root;
        r->wait = detail::WaitKind::ScaledUntil;
        r->timeTarget = detail::CurrentScaledTime() + seconds;
        r->notBeforeTick = detail::CurrentTick() + 1;
        detail::Park(h);
    }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of unscaled time, at least one tick.
struct RealSeconds {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* r = h.promise().root;
        r->wait = detail::WaitKind::UnscaledUntil;
        r->timeTarget = detail::CurrentUnscaledTime() + seconds;
        r->notBeforeTick = detail::CurrentTick() + 1;
        detail::Park(h);
    }
    void await_resume() const noexcept {}
};

/// Waits `count` ticks (at least one).
struct NextTick {
    explicit NextTick(uint64_t count = 1) : ticks(count < 1 ? 1 : count) {}
    uint64_t ticks;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* r = h.promise().root;
        r->wait = detail::WaitKind::Ticks;
        r->tickTarget = detail::CurrentTick() + ticks;
        r->notBeforeTick = r->tickTarget;
        detail::Park(h);
    }
    void await_resume() const noexcept {}
};

/// Waits until the condition holds, checked once a tick from the next tick on.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* r = h.promise().root;
        r->wait = detail::WaitKind::Predicate;
        r->predicate = std::move(condition);
        r->notBeforeTick = detail::CurrentTick() + 1;
        detail::Park(h);
    }
    void await_resume() const noexcept {}
};

/// Waits while the condition holds.
inline Until While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

/// Resumes at the end of the current tick (after drawing-independent late work), or of the next tick when
/// awaited during the end-of-tick pass itself.
struct EndOfTick {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* r = h.promise().root;
        r->wait = detail::WaitKind::EndOfTick;
        r->notBeforeTick = detail::CurrentTick();
        detail::Park(h);
    }
    void await_resume() const noexcept {}
};

/// Runs started routines. One lives in each world.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine`; its first step runs now. `owner` may be null (an unowned routine).
    RoutineHandle Start(Routine routine, GameObject* owner = nullptr, std::string name = {});
    /// Resumes routines whose waits are over, in start order.
    void Tick(uint64_t tick);
    void EndOfTick(uint64_t tick);
    void StopOwnedBy(const GameObject* owner);
    void StopAll();
    size_t RunningCount() const;
    /// Hears every routine that ends by an exception (its name and what it threw), after the log has it.
    void SetErrorHandler(std::function<void(const std::string& name, const std::string& what)> handler) {
        _onError = std::move(handler);
    }

private:
    friend class RoutineHandle;
    void Resume(const std::shared_ptr<detail::RoutineState>& s);
    void Finish(detail::RoutineState& s);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    int _depth = 0;  // nested Tick/Start calls; compaction waits for the outermost
    std::function<void(const std::string&, const std::string&)> _onError;
};

}  // namespace qv
