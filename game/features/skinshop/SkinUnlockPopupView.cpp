/*
 * Animates the unlock panel's rays and the stage on which the hat turns. The popup controller
 * shows the stage, builds the copy under its container and then calls Fit, which measures the
 * meshes and adjusts only the copy. The turning is applied to the container, so the fitted scale
 * and offset stay valid while it rotates.
 */
#include "game/features/skinshop/SkinUnlockPopupView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Unscaled time keeps the rays turning when game time is slowed or stopped.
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
    // The identity rotation, w first, undoes the turn left over from the previous showing.
    if (auto* container = _container.Get()) container->SetLocalRotation(qv::Quat{1, 0, 0, 0});
}

void SkinPopupSceneView::Hide() {
    Owner().SetActive(false);
    if (auto* camera = _skinCamera.Get()) camera->SetEnabled(false);
}

void SkinPopupSceneView::Fit(qv::GameObject& copy) const {
    qv::GameObject* container = _container.Get();
    if (!container) return;
    // Clears any earlier offset and scale, so a second Fit measures the same size as the first.
    copy.SetLocalPosition(qv::Vec3(0));
    copy.SetLocalScale(qv::Vec3(1));
    // The meshes' bounds in the container's frame, the copy as built.
    qv::Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (qv::MeshRenderer* renderer : copy.GetComponentsInChildren<qv::MeshRenderer>(true)) {
        const qv::MeshPtr& mesh = renderer->Mesh();
        if (!mesh) continue;
        // Each bit of the counter picks min or max on one axis: corner 5, binary 101, takes max x,
        // min y and max z. All eight are needed because a rotated part can have its extremes at
        // any corner.
        for (int corner = 0; corner < 8; ++corner) {
            const qv::Vec3 local(corner & 1 ? mesh->boundsMax.x : mesh->boundsMin.x, corner & 2 ? mesh->boundsMax.y : mesh->boundsMin.y,
                                 corner & 4 ? mesh->boundsMax.z : mesh->boundsMin.z);
            const qv::Vec3 point = container->InverseTransformPoint(renderer->Owner().TransformPoint(local));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // Still inside out means no mesh was found, and the copy keeps scale 1 at the origin.
    if (low.x > high.x) return;
    const qv::Vec3 size = high - low;
    const float extent = std::max({size.x, size.y, size.z});
    // A box with almost no size would give an enormous or infinite scale.
    if (extent <= 1e-4f) return;
    // The longest side becomes 1 and the proportions stay: 2 x 4 x 1 gets scale 0.25 and ends as
    // 0.5 x 1 x 0.25.
    const float scale = 1.0f / extent;
    copy.SetLocalScale(qv::Vec3(scale));
    // The centre was measured at scale 1, so it is scaled too. For a box from 0 to (2, 4, 1) the
    // centre (1, 2, 0.5) gives the offset (-0.25, -0.5, -0.125).
    copy.SetLocalPosition(-(low + high) * 0.5f * scale);
}

void SkinPopupSceneView::Update() {
    if (!_isRotationEnabled) return;
    // Degrees are speed times elapsed time, so the pace does not depend on frame rate: at 90 a
    // second, a 0.1 second frame turns the container by 9.
    if (auto* container = _container.Get())
        container->Rotate({0, qv::Time::UnscaledDelta() * static_cast<float>(_skinRotationSpeed), 0});
}

}  // namespace Game
