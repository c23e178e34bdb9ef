/*
 * Passes values from the controller into the popup's widgets and turns button clicks into the
 * view's two signals. SetParts has to run before the setters have an effect: each looks its widget
 * up through a handle and does nothing when that is empty.
 */
#include "game/features/limitedoffer/LimitedOfferPopupView.h"

#include <algorithm>

namespace Game {

void LimitedOfferPopupView::SetParts(const Parts& parts) {
    // The old buttons are unhooked while their handles still point to them; otherwise a second
    // call with the same button would raise its signal twice per click.
    if (auto* old = _ctaButton.Get()) old->Clicked().RemoveListener({this, &LimitedOfferPopupView::OnCta});
    if (auto* old = _closeButton.Get()) old->Clicked().RemoveListener({this, &LimitedOfferPopupView::OnClose});
    _gemsAmount = parts.GemsAmount;
    _countDownTimer = parts.CountDownTimer;
    _ctaButton = parts.CtaButton;
    _closeButton = parts.CloseButton;
    _monsterImage = parts.MonsterImage;
    _hatsImages.assign(parts.HatsImages.begin(), parts.HatsImages.end());
    if (parts.CtaButton) parts.CtaButton->Clicked().AddListener({this, &LimitedOfferPopupView::OnCta});
    if (parts.CloseButton) parts.CloseButton->Clicked().AddListener({this, &LimitedOfferPopupView::OnClose});
}

qv::Vec3 LimitedOfferPopupView::GemsAnchor() const {
    auto* button = _ctaButton.Get();
    return button ? button->Position() : qv::Vec3{0};
}

void LimitedOfferPopupView::SetPrice(const std::string& text) {
    if (text.empty()) return;
    if (auto* button = _ctaButton.Get()) button->SetText(text);
}

void LimitedOfferPopupView::SetTimer(int64_t seconds) {
    if (auto* timer = _countDownTimer.Get()) timer->SetTime(seconds);
}

void LimitedOfferPopupView::SetGemsRewards(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (auto* text = _gemsAmount.Get()) text->SetText("+" + formatter.Format(amount));
}

void LimitedOfferPopupView::SetMonsterSprite(std::shared_ptr<const qv::Image> sprite) {
    if (auto* image = _monsterImage.Get()) image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

void LimitedOfferPopupView::SetHatSprite(std::shared_ptr<const qv::Image> sprite, int index) {
    // Without this check last would be -1 and std::clamp would get an upper bound below its lower
    // one, which is undefined. With three images, index 5 goes to image 2, replacing the sprite
    // there.
    if (_hatsImages.empty()) return;
    const int last = static_cast<int>(_hatsImages.size()) - 1;
    if (auto* image = _hatsImages[static_cast<size_t>(std::clamp(index, 0, last))].Get())
        image->SetSprite(qv::ui::Sprite(std::move(sprite)));
}

std::string LimitedOfferPopupView::PriceText() const {
    auto* button = _ctaButton.Get();
    return button ? button->Text() : std::string();
}

std::string LimitedOfferPopupView::GemsText() const {
    auto* text = _gemsAmount.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
