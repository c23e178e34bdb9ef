/*
 * Drives coroutines from a list of shared states. Start runs the first step at once; Tick and
 * EndOfTick then pick the routines whose waits are over and pass them to Resume, which continues
 * the innermost frame until it parks again or the outermost one ends. Finish frees the frames, but
 * the state stays listed until Compact runs outside all nested calls. Handles hold the state
 * weakly, so they may outlive it.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace qv {

using detail::RoutineState;
using detail::WaitKind;

namespace {

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

detail::PromiseBase& TopPromise(const RoutineState& s) {
    // Every top-level frame is a Routine (tasks are driven by a Routine too).
    return std::coroutine_handle<Routine::promise_type>::from_address(s.top.address()).promise();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished && !s->stopped;
}

// A routine in the middle of a step is just flagged, as its frame cannot be destroyed while it
// executes; Resume finishes it once it suspends.
void RoutineHandle::Stop() {
    auto s = _state.lock();
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running && s->scheduler) s->scheduler->Finish(*s);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject* owner, std::string name) {
    if (!routine.Valid()) return {};
    auto s = std::make_shared<RoutineState>();
    auto h = routine.Release();
    h.promise().root = s.get();
    s->top = h;
    s->resumeAt = h;
    s->owner = owner;
    s->name = std::move(name);
    s->scheduler = this;
    // Listed before its first step, so it precedes any routine that step starts.
    _routines.push_back(s);
    ++_depth;
    Resume(s);
    --_depth;
    if (_depth == 0) Compact();
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->finished) return;
    // Cleared before resuming, because the next await fills these fields in during resume().
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->running = true;
    auto keepAlive = s;
    s->resumeAt.resume();
    s->running = false;
    if (s->top.done()) {
        // An exception in a nested routine is rethrown in the one awaiting it, so only what nobody
        // caught arrives here.
        auto& promise = TopPromise(*s);
        if (promise.error) {
            // Copied to a string while the promise still exists: Finish destroys the frame that
            // holds it.
            const std::string what = Describe(promise.error);
            Log::Error("routine{}{} ended by an exception: {}", s->name.empty() ? "" : " ", s->name, what);
            if (_onError) _onError(s->name, what);
        }
        Finish(*s);
    } else if (s->stopped) {
        Finish(*s);
    }
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    // The flags are set and the handle taken out before the frame is destroyed, so a destructor
    // that stops this same routine returns early and nothing is freed twice. Nested routines go
    // with the outer frame that holds them.
    s.finished = true;
    s.stopped = true;
    s.predicate = nullptr;
    auto top = std::exchange(s.top, {});
    s.resumeAt = {};
    // Destroying the frame runs destructors, which may start or stop other routines.
    if (top) top.destroy();
}

void RoutineScheduler::Tick(uint64_t tick) {
    ++_depth;
    const double scaled = detail::CurrentScaledTime();
    const double unscaled = detail::CurrentUnscaledTime();
    // Goes by index and copies the pointer, since a resumed routine may start others and make the
    // vector reallocate.
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto s = _routines[i];
        if (s->finished || s->stopped || s->running || tick < s->notBeforeTick) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::None: ready = true; break;
            case WaitKind::Ticks: ready = tick >= s->tickTarget; break;
            // The small tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, and
            // a one-second wait should not cost another tick for that.
            case WaitKind::ScaledUntil: ready = scaled + 1e-9 >= s->timeTarget; break;
            case WaitKind::UnscaledUntil: ready = unscaled + 1e-9 >= s->timeTarget; break;
            case WaitKind::EndOfTick: ready = false; break;
            case WaitKind::Predicate:
                try {
                    ready = s->predicate();
                } catch (const std::exception& e) {
                    Log::Error("routine{}{} ended by an exception in its wait: {}", s->name.empty() ? "" : " ", s->name,
                               e.what());
                    Finish(*s);
                    continue;
                }
                break;
        }
        if (ready) Resume(s);
    }
    --_depth;
    if (_depth == 0) Compact();
}

void RoutineScheduler::EndOfTick(uint64_t tick) {
    ++_depth;
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto s = _routines[i];
        if (s->finished || s->stopped || s->wait != WaitKind::EndOfTick || tick < s->notBeforeTick) continue;
        // Awaiting again from here waits for the next tick's end.
        s->notBeforeTick = tick + 1;
        Resume(s);
        // The await has written the current tick back, so the bar is raised again: waiting anew
        // during tick 10 resumes from tick 11.
        if (!s->finished && s->wait == WaitKind::EndOfTick) s->notBeforeTick = tick + 1;
    }
    --_depth;
    if (_depth == 0) Compact();
}

void RoutineScheduler::StopOwnedBy(const GameObject* owner) {
    // Unowned routines store a null owner, so a null argument would otherwise stop all of them.
    if (!owner) return;
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto s = _routines[i];
        if (s->owner != owner || s->finished) continue;
        s->stopped = true;
        if (!s->running) Finish(*s);
    }
}

void RoutineScheduler::StopAll() {
    // The size is read again each round, so routines started by destructors during the loop are
    // stopped too.
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto s = _routines[i];
        s->stopped = true;
        if (!s->running) Finish(*s);
    }
    if (_depth == 0) Compact();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](auto& s) { return !s->finished && !s->stopped; }));
}

// Erasing shifts positions, which would make a Tick or EndOfTick loop further up the stack skip
// routines; hence callers check that _depth is 0.
void RoutineScheduler::Compact() {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace qv
