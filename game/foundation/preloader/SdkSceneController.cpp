/*
 * Reports the preloader ready once consent is answered, whichever of creation and SetConsent comes
 * last.
 */
#include "game/foundation/preloader/SdkSceneController.h"

#include "game/foundation/preloader/Preloader.h"
#include "platform/Consent.h"

namespace Game {

void SdkSceneController::SetConsent(qv::platform::Consent* consent) {
    _consent = consent;
    if (_created) Check();
}

void SdkSceneController::OnCreate() {
    _created = true;
    Check();
}

void SdkSceneController::Check() {
    if (!_consent || _asked) return;
    if (_consent->HasAnswer()) {
        Preloader::SetReadyState();
        return;
    }
    // Set before the request, so a Check made during the call cannot ask twice.
    _asked = true;
    _consent->Request([](bool) { Preloader::SetReadyState(); });
}

}  // namespace Game
