#include "game/features/skinshop/SkinUnlockPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace Game {

void SkinUnlockPopupView::SetParts(CtaButton* ctaButton, CtaButton* cancelButton, qv::GameObject* raysTransform,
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

void SkinPopupSceneView::SetParts(qv::ui::UiModelAnchor* skinCamera, qv::GameObject* container, int skinRotationSpeed) {
    _skinCamera = skinCamera;
    _container = container;
    _skinRotationSpeed = skinRotationSpeed;
}

void SkinPopupSceneView::Show() {
    Owner().SetActive(true);
    if (auto* camera = _skinCamera.Get()) camera->SetEnabled(true);
    if (auto* container = _container.Get()) container->SetLocalRotation(qv::Quat{1, 0, 0, 0});
}

void SkinPopupSceneView::Hide() {
    Owner().SetActive(false);
    if (auto* camera = _skinCamera.Get()) camera->SetEnabled(false);
}

void SkinPopupSceneView::Update() {
    if (!IsRotationEnabled) return;
    if (auto* container = _container.Get())
        container->Rotate({0, qv::Time::UnscaledDelta() * static_cast<float>(_skinRotationSpeed), 0});
}

}  // namespace Game
