/*
 * Passes the controller's values on to the popup's parts and turns button events into the view's
 * two signals. SetParts has to come first, since the setters silently skip parts they do not have,
 * while CtaButton throws. Only the score carries state between calls: _previousScore lets the
 * number climb and makes 0 the way to start again.
 */
#include "game/ui/popups/WinPopupView.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Game {

namespace {
/// Captions are set in capitals; only ASCII letters change, so other scripts pass through whole.
std::string Capitals(std::string text) {
    // Taking the byte as unsigned matters: toupper is undefined for negative values other than
    // EOF, which bytes from 0x80 up would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return text;
}
}  // namespace

void WinPopupView::SetParts(const Parts& parts) {
    // The old buttons are released before their handles are overwritten. Otherwise they would go
    // on raising this view's signals, and a button given twice would raise them twice.
    if (auto* old = _buttonClaimX.Get()) old->Pressed().RemoveListener({this, &WinPopupView::OnCtaPressed});
    if (auto* old = _buttonClaim.Get()) old->Clicked().RemoveListener({this, &WinPopupView::OnClaimClicked});
    _canvasGroup = parts.CanvasGroup;
    _animator = parts.Animator;
    _levelText = parts.LevelText;
    _scoreText = parts.ScoreText;
    _chestImage = parts.ChestImage;
    _gemsImage = parts.GemsImage;
    _gaugeContainer = parts.GaugeContainer;
    _gaugeArrowTransform = parts.GaugeArrow;
    _buttonClaimX = parts.ButtonClaimX;
    _buttonClaim = parts.ButtonClaim;
    if (parts.ButtonClaimX) parts.ButtonClaimX->Pressed().AddListener({this, &WinPopupView::OnCtaPressed});
    if (parts.ButtonClaim) parts.ButtonClaim->Clicked().AddListener({this, &WinPopupView::OnClaimClicked});
}

ICtaButton& WinPopupView::CtaButton() const {
    auto* button = _buttonClaimX.Get();
    if (!button) throw std::logic_error("WinPopupView: no video claim button was given");
    return *button;
}

qv::Vec3 WinPopupView::ClaimXButtonPosition() const {
    auto* button = _buttonClaimX.Get();
    // Without a button the gems start from the world origin instead of failing the claim.
    return button ? button->Position() : qv::Vec3(0);
}

qv::Vec3 WinPopupView::ClaimButtonPosition() const {
    auto* button = _buttonClaim.Get();
    return button ? button->Position() : qv::Vec3(0);
}

void WinPopupView::Show() {
    // The layout builds the root inactive, so it is activated before the animation routine starts
    // on it.
    Owner().SetActive(true);
    if (auto* animator = _animator.Get()) StartRoutine(animator->AnimationRoutine());
}

void WinPopupView::SetGaugeEnabled(bool enabled) {
    if (auto* gauge = _gaugeContainer.Get()) gauge->SetActive(enabled);
}

void WinPopupView::SetGaugeArrowAngle(float degrees) {
    if (auto* arrow = _gaugeArrowTransform.Get()) arrow->SetAngle(degrees);
}

void WinPopupView::SetDefaultRewards(int64_t amount, const Zelmo::LongFormatter* formatter) {
    if (auto* button = _buttonClaim.Get()) button->SetRewards(amount, formatter);
}

void WinPopupView::SetMultipliedRewards(const std::string& caption, int64_t amount, const Zelmo::LongFormatter* formatter) {
    auto* button = _buttonClaimX.Get();
    if (!button) return;
    std::string text = Capitals(caption);
    // The gauge calls this every tick, but the caption changes only when the needle enters another
    // wedge, so equal text is not set again. Capitals are compared because capitals are what the
    // button was given.
    if (button->Text() != text) button->SetText(std::move(text));
    button->SetRewards(amount, formatter);
}

void WinPopupView::SetScore(int64_t amount, const Zelmo::LongFormatter* formatter) {
    // After 60, another 60 or a 59 is ignored and 61 is written. Negative amounts never pass, as
    // the last amount is at least 0.
    if (amount != 0 && amount <= _previousScore) return;
    _previousScore = amount;
    if (auto* text = _scoreText.Get()) text->SetText(formatter ? formatter->Format(amount) : std::to_string(amount));
}

void WinPopupView::SetAdsEnabled(bool enabled) {
    if (auto* button = _buttonClaimX.Get()) button->SetAdsEnabled(enabled);
    // With the flag off the plain claim disappears, leaving the video claim as the only way on.
    if (auto* button = _buttonClaim.Get()) button->Owner().SetActive(enabled);
}

void WinPopupView::SetLevelNumber(const std::string& text) {
    if (auto* label = _levelText.Get()) label->SetText(Capitals(text));
}

// Without a group input stays on, and the controller's claim flag alone stops a second claim.
void WinPopupView::SetInteractable(bool interactable) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

// The two pictures share one place, so they are switched as opposites.
void WinPopupView::SetChestVisibility(bool visible) {
    if (auto* chest = _chestImage.Get()) chest->SetActive(visible);
    if (auto* gems = _gemsImage.Get()) gems->SetActive(!visible);
}

}  // namespace Game
