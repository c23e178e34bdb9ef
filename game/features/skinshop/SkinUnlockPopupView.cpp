#include "game/features/skinshop/SkinUnlockPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace Game {

void SkinUnlockPopupView::SetParts(Game::CtaButton* ctaButton, Game::CtaButton* cancelButton, qv::GameObject* raysTransform,
                                   int raysRotationSpeed) {
    _ctaButton = ctaButton;
    _cancelButton = cancelButton;
    _raysTransform = raysTransform;
    _raysRotationSpeed = raysRotationSpeed;
    if (cancelButton) cancelButton->Clicked().AddListener({this, &SkinUnlockPopupView::OnCancel});
}

void SkinUnlockPopupView::OnEnable() {
    if (Zelmo::Tween* tween = _showTween.Get()) StartRoutine(tween->AnimationRoutine());
}

void SkinUnlockPopupView::Update() {
    if (auto* rays = _raysTransform.Get())
        rays->Rotate({0, 0, qv::Time::UnscaledDelta() * static_cast<float>(_raysRotationSpeed)});
}

void SkinPopupSceneView::SetParts(qv::ui::Image* skinImage, qv::GameObject* container, int skinRotationSpeed) {
    _skinImage = skinImage;
    _container = container;
    _skinRotationSpeed = skinRotationSpeed;
}

void SkinPopupSceneView::Show() {
    Owner().SetActive(true);
    _time = 0;
    if (auto* container = _container.Get()) container->SetLocalRotation(qv::Quat{1, 0, 0, 0});
}

void SkinPopupSceneView::Hide() {
    Owner().SetActive(false);
}

void SkinPopupSceneView::Update() {
    if (!_isRotationEnabled) return;
    // A picture has no back: it rocks about the screen axis, up to the speed in degrees either way.
    _time += qv::Time::UnscaledDelta();
    if (auto* container = _container.Get())
        container->SetLocalEulerAngles({0, 0, static_cast<float>(_skinRotationSpeed) * std::sin(_time * 1.6f)});
}

}  // namespace Game
