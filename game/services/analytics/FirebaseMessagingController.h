#pragma once
// Hands the push-messaging token to the attribution once the messaging service gives one (it gives none when
// its dependency is not available).
#include "framework/core/Controller.h"
#include "platform/Attribution.h"
#include "platform/PushMessaging.h"

namespace Game {

class FirebaseMessagingController final : public Zelmo::Controller {
public:
    FirebaseMessagingController(qv::platform::PushMessaging& push, qv::platform::Attribution& attribution);
    ~FirebaseMessagingController() override;

private:
    qv::platform::PushMessaging& _push;
    qv::platform::Attribution& _attribution;
    int _subscription = 0;
};

}  // namespace Game
