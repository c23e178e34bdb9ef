#pragma once
// The skin unlock popup's panel and its turntable.
//
// SkinUnlockPopupView: rays turning behind the hat, a button that puts the hat on (for a video unless the
// popup is free) and one that leaves it on sale. SkinPopupSceneView: the hat's 3D stage, which the panel's
// model anchor (its camera) draws over the rays, turning the hat's copy about its vertical axis while shown.
//
//     sceneView.Show();                                   // the stage drawn, the container facing the player
//     prefab->Build(scene, sceneView.Container());        // the hat's copy
//     sceneView.Fit(copy);                                // centred and sized to the stage
//
// Lifetime: parts are followed by checked handles; the signals are the views' own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModelAnchor.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/TextButton.h"

namespace Game {

class SkinUnlockPopupView : public qv::Component {
public:
    void SetParts(Game::CtaButton* ctaButton, Game::CtaButton* cancelButton, qv::GameObject* raysTransform, int raysRotationSpeed);

    Zelmo::Signal<> CancelClicked;

    Game::CtaButton& CtaButton() const { return *_ctaButton; }
    Game::CtaButton& GetCtaButton() const { return *_ctaButton; }
    /// Springs the panel in each time the popup shows.
    void SetShowTween(Zelmo::Tween* tween) { _showTween = tween; }
    /// Whether putting the hat on takes a video.
    void SetAdsAvailable(bool available) {
        if (auto* button = _ctaButton.Get()) button->SetAdsEnabled(available);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnCancel() { CancelClicked.Invoke(); }
    qv::Handle<Zelmo::Tween> _showTween;

    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<Game::CtaButton> _cancelButton;
    qv::Handle<qv::GameObject> _raysTransform;
    int _raysRotationSpeed = 0;
};

class SkinPopupSceneView : public qv::Component {
public:
    /// `skinCamera` draws the stage in the panel; the container turns `skinRotationSpeed` degrees a second.
    void SetParts(qv::ui::UiModelAnchor* skinCamera, qv::GameObject* container, int skinRotationSpeed);

    qv::GameObject* Container() const { return _container.Get(); }
    qv::ui::UiModelAnchor* SkinCamera() const { return _skinCamera.Get(); }
    bool IsRotationEnabled() const { return _isRotationEnabled; }
    void SetRotationEnabled(bool enabled) { _isRotationEnabled = enabled; }

    /// Activates the stage, switches its camera on and turns the container back to face the player.
    void Show();
    /// Deactivates the stage and switches its camera off.
    void Hide();
    /// Moves and scales `copy`, a child of the container, so that its meshes sit centred on the turning axis
    /// within a metre's cube of the stage, whatever the hat's own size.
    void Fit(qv::GameObject& copy) const;

protected:
    void Update() override;

private:
    qv::Handle<qv::ui::UiModelAnchor> _skinCamera;
    qv::Handle<qv::GameObject> _container;
    int _skinRotationSpeed = 0;
    bool _isRotationEnabled = true;
};

}  // namespace Game
