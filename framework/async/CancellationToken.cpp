#include "framework/async/CancellationToken.h"

namespace Zelmo {

void CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return;
    if (_state->cancelled) callback();
    else _state->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    _state->cancelled = true;
    // A callback may register more; those run at once because the state is already cancelled.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace Zelmo
