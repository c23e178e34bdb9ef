/*
 * Forwards each push token it receives to the attribution for as long as the controller lives.
 */
#include "game/services/analytics/FirebaseMessagingController.h"

namespace Game {

FirebaseMessagingController::FirebaseMessagingController(qv::platform::PushMessaging& push,
                                                         qv::platform::Attribution& attribution)
    : _push(push), _attribution(attribution) {
    // Subscribed before Start, so a token delivered during the start itself is not missed.
    _subscription = _push.onTokenReceived.Subscribe([this](const std::string& token) { _attribution.SetDeviceToken(token); });
    _push.Start();
}

FirebaseMessagingController::~FirebaseMessagingController() { _push.onTokenReceived.Unsubscribe(_subscription); }

}  // namespace Game
