/*
 * Holds the popup's parts through checked handles and applies what its controller decides:
 * pictures, ray angles, and whether taking costs a video. Apart from the take button, which
 * callers get by reference, a missing part is skipped. A press on the cancel button is passed on
 * through the view's own signal.
 */
#include "game/ui/popups/MonsterUnlockPopupView.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

void MonsterUnlockPopupView::SetParts(const Parts& parts) {
    _animator = parts.Animator;
    _previewContainer = parts.PreviewContainer;
    _raysTransformA = parts.RaysA;
    _raysTransformB = parts.RaysB;
    _ctaButton = parts.CtaButton;
    _cancelButton = parts.CancelButton;
    _left = parts.LeftPicture;
    _center = parts.CenterPicture;
    _right = parts.RightPicture;
    if (parts.CancelButton) parts.CancelButton->Clicked().AddListener({this, &MonsterUnlockPopupView::OnCancelClicked});
}

// Returns a reference, so there is no null to hand back when the button is absent; it throws
// instead.
CtaButton& MonsterUnlockPopupView::CtaButton() const {
    auto* button = _ctaButton.Get();
    if (!button) throw std::logic_error("MonsterUnlockPopupView: no take button was given");
    return *button;
}

// The amounts are steps added to the current angles, not angles to reach: 20 degrees a second over
// a 0.05 second frame is a step of 1 degree.
void MonsterUnlockPopupView::AnimateRays(float degreesA, float degreesB) {
    if (auto* rays = _raysTransformA.Get()) rays->SetAngle(rays->Angle() + degreesA);
    if (auto* rays = _raysTransformB.Get()) rays->SetAngle(rays->Angle() + degreesB);
}

void MonsterUnlockPopupView::Show() {
    Owner().SetActive(true);
    // Without an animator the popup simply appears, with no entrance.
    if (auto* animator = _animator.Get()) StartRoutine(animator->AnimationRoutine());
}

void MonsterUnlockPopupView::SetAdsEnabled(bool enabled) {
    if (auto* button = _ctaButton.Get()) button->SetAdsEnabled(enabled);
    // When taking is free the cancel disappears, which leaves the take button as the choice
    // offered.
    if (auto* cancel = _cancelButton.Get()) cancel->Owner().SetActive(enabled);
}

void MonsterUnlockPopupView::SetPictures(std::shared_ptr<const qv::Image> left, std::shared_ptr<const qv::Image> center,
                                         std::shared_ptr<const qv::Image> right) {
    auto put = [](qv::ui::Image* image, std::shared_ptr<const qv::Image> picture) {
        if (!image) return;
        // Must come before the next line, which moves the pointer away and leaves it null; tested
        // afterwards, every picture would count as missing.
        image->Owner().SetActive(picture != nullptr);
        image->SetSprite(qv::ui::Sprite(std::move(picture)));
    };
    put(_left.Get(), std::move(left));
    put(_center.Get(), std::move(center));
    put(_right.Get(), std::move(right));
}

}  // namespace Game
