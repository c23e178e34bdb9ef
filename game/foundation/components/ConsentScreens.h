#pragma once
// Two consent screens: three data-protection switches before play, and an explanation of the platform's
// tracking request. Nothing opens them; placed in a scene, each records itself and subscribes to its
// buttons when created. The switches start off, and only the player turns them on: consent is never
// given on the player's behalf.
//
//     co_await Game::GdprPopup::Instance()->ShowRoutine();     // ends when the player presses play
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/components/ISwitcher.h"
#include "game/foundation/components/TextButton.h"

#include <array>

namespace qv {
class Scene;
}

namespace Game {

class GdprPopup : public qv::Component {
public:
    /// Seconds after which, where the platform allows, play is offered without every switch on.
    static constexpr float ActivationDelay = 60;
    static constexpr const char* PlayText = "PLAY!";
    static constexpr const char* PlayDelayedText = "PLAY!({0})";

    static GdprPopup* Instance() { return _instance.Get(); }

    /// Set before the object is first activated.
    void SetParts(qv::GameObject* content, std::array<ISwitcher*, 3> switches, TextButton* play);
    qv::Routine ShowRoutine();
    bool IsConfirmed() const { return _isConfirmed; }
    void SetPlayButtonEnabled(bool enabled);

protected:
    void OnCreate() override;
    void Update() override;

private:
    static qv::Routine Show(GdprPopup* self);
    void OnSwitchChanged(const bool&) { UpdateButtonState(); }
    void UpdateButtonState();
    void UpdateButtonText(bool forced);
    void OnPlay();

    static inline qv::Handle<GdprPopup> _instance;
    qv::Handle<qv::GameObject> _content;
    std::array<ISwitcher*, 3> _switches{};
    qv::Handle<TextButton> _play;
    bool _completed = false;
    bool _timedOut = false;
    bool _timerAvailable = false;
    float _timer = 0;
    int _lastPrinted = -1;
    bool _isConfirmed = false;
};

class TrackingRequestPopup : public qv::Component {
public:
    static TrackingRequestPopup* Instance() { return _instance.Get(); }

    void SetParts(qv::GameObject* content, TextButton* proceed);
    /// Shows the content and ends when the player presses continue; it stays shown until Hide().
    qv::Routine ShowRoutine();
    void Hide();

protected:
    void OnCreate() override;

private:
    static qv::Routine Show(TrackingRequestPopup* self);
    void OnContinue() { _continuePressed = true; }

    static inline qv::Handle<TrackingRequestPopup> _instance;
    qv::Handle<qv::GameObject> _content;
    qv::Handle<TextButton> _continue;
    bool _continuePressed = false;
};

/// Build the screens in canvases of their own at interface `layer`, under `parent` (top-level when null): the
/// component's object is active, so it is created and subscribed at once; its content is hidden.
GdprPopup& BuildGdprPopup(qv::Scene& scene, int layer, qv::GameObject* parent = nullptr);
TrackingRequestPopup& BuildTrackingRequestPopup(qv::Scene& scene, int layer, qv::GameObject* parent = nullptr);

}  // namespace Game
