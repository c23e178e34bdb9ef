#pragma once
// Cancellation of awaitable operations.
//
//     Zelmo::CancellationTokenSource source;
//     auto fade = qv::StartTask(world.Routines(), FadeOut(group, 0.5, source.Token()));
//     source.Cancel();     // the fade's next wait ends with OperationCanceledException
//
// A token is a cheap copy sharing its source's state; a default token is never cancelled. Cancelling twice
// does nothing more. Callbacks registered on a token run once, inside Cancel (at once when registered on a
// token that is already cancelled). Main thread only.
#include "engine/routines/Task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Zelmo {

/// The error an awaited operation ends with when its token is cancelled; a detached task that ends with
/// it is not logged as a failure.
class OperationCanceledException : public qv::TaskCanceled {
public:
    OperationCanceledException() : qv::TaskCanceled("The operation was canceled.") {}
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace detail

class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    /// Runs `callback` when the token is cancelled, or now if it already is.
    void Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Zelmo
