#pragma once
#include "framework/signals/Callback.h"

namespace Zelmo {

/// One registration on a signal. Disposed when removed (also by the one-shot rule), never by Clear.
template <class... Args>
struct SignalListener {
    Callback<Args...> Action;
    bool Once = false;
    /// A removed record stays in the list until the walk that removed it ends; walks skip it.
    bool Removed = false;

    void Dispose() {
        Action = {};
        Once = false;
    }
};

}  // namespace Zelmo
