#pragma once
// Push messaging: once started, it hands the game the device's push token, which the game passes on to
// attribution. The token is a secret of the device: never log or save it.
//
//     push.onTokenReceived.Subscribe(owner, [this](const std::string& token) { attribution.SetDeviceToken(token); });
//     push.Start();
//
// Contract: Start answers on a later tick, once: onTokenReceived when the messaging dependency is available,
// nothing otherwise.
#include "engine/ui/UiSignal.h"

#include <string>

namespace qv::platform {

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual void Start() = 0;
    ui::UiSignal<std::string> onTokenReceived;
};

}  // namespace qv::platform
