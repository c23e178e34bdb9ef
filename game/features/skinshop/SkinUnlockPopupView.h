#pragma once
// The skin unlock popup's panel and its turntable.
//
// SkinUnlockPopupView: rays turning behind the hat, a button that puts the hat on (for a video unless the
// popup is free) and one that leaves it on sale. SkinPopupSceneView: the hat's stage in the panel, showing
// the hat's picture and swaying it gently while shown.
//
// Lifetime: parts are followed by checked handles; the signals are the views' own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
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
    void SetParts(qv::ui::Image* skinImage, qv::GameObject* container, int skinRotationSpeed);

    qv::GameObject* Container() const { return _container.Get(); }
    qv::ui::Image* SkinImage() const { return _skinImage.Get(); }
    bool IsRotationEnabled() const { return _isRotationEnabled; }
    void SetRotationEnabled(bool enabled) { _isRotationEnabled = enabled; }

    /// Shows the stage upright.
    void Show();
    void Hide();

protected:
    void Update() override;

private:
    qv::Handle<qv::ui::Image> _skinImage;
    qv::Handle<qv::GameObject> _container;
    int _skinRotationSpeed = 0;
    bool _isRotationEnabled = true;
    float _time = 0;
};

}  // namespace Game
