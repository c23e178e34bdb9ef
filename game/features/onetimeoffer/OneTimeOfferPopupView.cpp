/*
 * Holds the popup's parts and translates between them and the controller: cancel clicks go out
 * through CancelClicked, and the hat's picture comes in through SetSprite. Update turns the rays
 * each time it runs.
 */
#include "game/features/onetimeoffer/OneTimeOfferPopupView.h"

#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Game {

void OneTimeOfferPopupView::SetParts(qv::GameObject* rays, Game::CtaButton* ctaButton, SimpleButton* cancelButton,
                                     qv::ui::Image* image) {
    // Parts can be set again: the old cancel button is unhooked first, so one click does not raise
    // CancelClicked twice when the same button is passed.
    if (auto* old = _cancelButton.Get()) old->Clicked().RemoveListener({this, &OneTimeOfferPopupView::OnCancel});
    _raysTransform = rays;
    _ctaButton = ctaButton;
    _cancelButton = cancelButton;
    _image = image;
    if (cancelButton) cancelButton->Clicked().AddListener({this, &OneTimeOfferPopupView::OnCancel});
}

Game::CtaButton& OneTimeOfferPopupView::CtaButton() const {
    auto* button = _ctaButton.Get();
    if (!button) throw std::logic_error("OneTimeOfferPopupView: the popup has no video button");
    return *button;
}

// A null picture clears the image but leaves its size as it was. The size is read before the
// pointer is moved into the sprite, after which it could no longer be used.
void OneTimeOfferPopupView::SetSprite(std::shared_ptr<const qv::Image> sprite) {
    auto* image = _image.Get();
    if (!image) return;
    if (sprite)
        if (auto* rect = image->Owner().GetComponent<qv::ui::RectTransform>())
            rect->SetSizeDelta({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
    image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

std::shared_ptr<const qv::Image> OneTimeOfferPopupView::Sprite() const {
    auto* image = _image.Get();
    return image ? image->GetSprite().image : nullptr;
}

void OneTimeOfferPopupView::Update() {
    // Unscaled time keeps the rays turning while game time is paused. At 30 degrees a second, a
    // frame of 1/60 second turns them by half a degree.
    if (auto* rays = _raysTransform.Get()) rays->Rotate({0, 0, qv::Time::UnscaledDelta() * static_cast<float>(RaysRotationSpeed)});
}

}  // namespace Game
