#pragma once
// The SDK scene's marker of readiness: once the advertising consent has an answer, the preloader may go on.
//
//     sdkScene.CreateObject("Sdk").AddComponent<Game::SdkSceneController>().SetConsent(&services.GetConsent());
//
// When created (or given its consent later): an answered consent marks the preloader ready at once;
// otherwise it asks once and marks it ready when the answer comes, whatever the answer is.
#include "engine/scene/Component.h"

namespace qv::platform {
class Consent;
}

namespace Game {

class SdkSceneController : public qv::Component {
public:
    void SetConsent(qv::platform::Consent* consent);

protected:
    void OnCreate() override;

private:
    void Check();
    qv::platform::Consent* _consent = nullptr;
    bool _created = false;
    bool _asked = false;
};

}  // namespace Game
