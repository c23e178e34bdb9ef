/*
 * Poses the hint hands as a pure function of time. The chosen type decides which hand is active
 * and which branch runs each frame, and since no phase is stored, the same time gives the same
 * pose. Parts are looked up at each use, so a missing one is skipped.
 */
#include "game/ui/tutorial/TutorialView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace Game {

void TutorialView::SetParts(const Parts& parts) {
    _canvasGroup = parts.CanvasGroup;
    _movingTutorial = parts.MovingTutorial;
    _movingHandTransform = parts.MovingHandTransform;
    _movingSpeed = parts.MovingSpeed;
    _movingAmplitude = parts.MovingAmplitude;
    _tappingTutorial = parts.TappingTutorial;
    _tappingHandTransform = parts.TappingHandTransform;
    _tappingPointTransform = parts.TappingPointTransform;
    _tappingSpeed = parts.TappingSpeed;
    _tappingFingerAmplitude = parts.TappingFingerAmplitude;
    _tappingPointAmplitude = parts.TappingPointAmplitude;
}

void TutorialView::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

float TutorialView::Alpha() const {
    auto* group = _canvasGroup.Get();
    return group ? group->Alpha() : 0;
}

void TutorialView::Show(TutorialType type) {
    _type = type;
    // Any type other than these two leaves both hands inactive.
    if (auto* moving = _movingTutorial.Get()) moving->SetActive(type == TutorialType::Moving);
    if (auto* tapping = _tappingTutorial.Get()) tapping->SetActive(type == TutorialType::Tapping);
}

void TutorialView::Update() { Animate(qv::Time::UnscaledNow()); }

void TutorialView::Animate(double t) {
    const float time = static_cast<float>(t);
    if (_type == TutorialType::Moving) {
        if (auto* hand = _movingHandTransform.Get()) {
            // Only x swings; the y set by the layout is kept.
            qv::Vec2 position = hand->AnchoredPosition();
            position.x = _movingAmplitude * std::sin(time * _movingSpeed);
            hand->SetAnchoredPosition(position);
        }
    } else if (_type == TutorialType::Tapping) {
        const float s = std::sin(time * _tappingSpeed);
        // The sine runs from -1 to 1, so with an amplitude of 36 this runs from -54 to 18, and the
        // hand from (54, -54) to (-18, 18).
        const float f = _tappingFingerAmplitude * (s - 0.5f);
        // The finger moves along the diagonal towards the point and away from it.
        if (auto* hand = _tappingHandTransform.Get()) hand->SetAnchoredPosition({-f, f});
        // With an amplitude of 0.18 the scale goes from 1.18 at the far end of the swing to 0.82
        // at the tap.
        if (auto* point = _tappingPointTransform.Get()) point->Owner().SetLocalScale(qv::Vec3(1 - s * _tappingPointAmplitude));
    }
}

}  // namespace Game
