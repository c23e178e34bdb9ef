/*
 * Holds up the start until the remote values are ready or the time limit passes, and reads single
 * values by the variable's name. The debug variant waits one tick and reads the A/B menu's model
 * instead. Giving up only ends the wait: GetIntValue asks the configuration at each call.
 */
#include "game/foundation/abtest/ABTestService.h"

#include "engine/core/Log.h"
#include "game/foundation/abtest/ABMenu.h"

namespace Game {

qv::Routine ABTestService::Wait(RemoteConfigInitializer* initializer) {
    co_await qv::NextTick();
    if (!initializer) {
        qv::Log::Info("SDK not found. Application started with default A/B values.");
        co_return;
    }
    double waited = 0;
    bool timedOut = false;
    while (!initializer->IsInitialized()) {
        const double before = qv::detail::CurrentUnscaledTime();
        co_await qv::NextTick();
        // Adds up the unscaled time between ticks.
        waited += qv::detail::CurrentUnscaledTime() - before;
        if (waited > TimeoutSeconds) {
            timedOut = true;
            qv::Log::Warning("A/B variables loading timeout. Application started with default A/B values.");
            break;
        }
    }
    // Initialization may finish in the very tick that passes the limit; the flag then keeps this
    // message from following the warning.
    if (initializer->IsInitialized() && !timedOut) qv::Log::Info("A/B variables loaded.");
}

int ABTestService::GetIntValue(ABVariables variable) const {
    return _initializer ? _initializer->Config().GetInt(qv::EnumName(variable)) : 0;
}

qv::Routine ABTestServiceDebug::WaitOneTick() { co_await qv::NextTick(); }

int ABTestServiceDebug::GetIntValue(ABVariables variable) const {
    const ABModel* values = ABMenu::Model();
    return values ? values->GetValue(variable) : 0;
}

}  // namespace Game
