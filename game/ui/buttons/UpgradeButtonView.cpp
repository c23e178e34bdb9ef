/*
 * Draws what the controller decides: price, multiplier, state, badge, hand and light. A state
 * change swaps the two plates and fades the images to or from grey, with the current grey level
 * kept in a field so that a new fade can start from it. The fade and the light run as routines on
 * this object, so both depend on it being active in the scene.
 */
#include "game/ui/buttons/UpgradeButtonView.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"
#include "framework/formatters/CompositeFormat.h"
#include "framework/formatters/NumericStringExtensions.h"

#include <algorithm>

namespace Game {

void UpgradeButtonView::SetParts(const Parts& parts) {
    // Must come before the handle is overwritten, or the old button could no longer be reached to
    // unsubscribe it.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &UpgradeButtonView::OnButtonClicked});
    _indicator = parts.Indicator;
    _button = parts.Button;
    _indicatorText = parts.IndicatorText;
    _levelText = parts.LevelText;
    _priceText = parts.PriceText;
    _iconImage = parts.IconImage;
    _buttonImage = parts.ButtonImage;
    _gemImage = parts.GemImage;
    _priceBadge = parts.PriceBadge;
    _freeBadge = parts.FreeBadge;
    _handContainer = parts.HandContainer;
    _handTransform = parts.HandTransform;
    _lightContainer = parts.LightContainer;
    _lightTween = parts.LightTween;
    if (parts.Button) parts.Button->Clicked().AddListener({this, &UpgradeButtonView::OnButtonClicked});
}

void UpgradeButtonView::SetPrice(const std::string& price) {
    if (auto* text = _priceText.Get()) text->SetText(price);
}

void UpgradeButtonView::SetLevel(int level) {
    if (auto* text = _levelText.Get()) text->SetText(Zelmo::CompositeFormat::Format(LevelFormat, {level}));
}

void UpgradeButtonView::SetMultiplier(float value) {
    if (auto* text = _levelText.Get()) text->SetText(Zelmo::CompositeFormat::Format(MultiplierFormat, {value}));
}

void UpgradeButtonView::SetButtonState(UpgradeButtonState state) {
    // Kept as well as drawn: the controller reads it at a tap to tell whether a video is on offer.
    State = state;
    Redraw();
}

void UpgradeButtonView::Redraw() {
    // A disabled button still shows its price, so the player sees what is missing.
    if (auto* badge = _priceBadge.Get())
        badge->SetActive(State == UpgradeButtonState::Available || State == UpgradeButtonState::Disabled);
    if (auto* badge = _freeBadge.Get()) badge->SetActive(State == UpgradeButtonState::AvailableForAds);
    UpdateGrayscale();
}

void UpgradeButtonView::UpdateGrayscale() {
    const float target = State == UpgradeButtonState::Disabled ? 1.0f : 0.0f;
    // The fade is only for a button in view. An inactive one takes its final look at once, ready
    // for the next showing.
    if (!Owner().ActiveInHierarchy()) {
        SetGrayscale(target);
        return;
    }
    _grayscaleRoutine.Stop();
    if (_grayscale == target) return;
    // Starts from the current grey level, so a change of state halfway does not jump: interrupted
    // at 0.4 on its way to 1, it goes from 0.4 back to 0.
    _grayscaleRoutine = StartRoutine(
        Zelmo::Tweener::TweenValue(_grayscale, target, GrayscaleDuration, [this](float value) { SetGrayscale(value); }));
}

void UpgradeButtonView::SetGrayscale(float value) {
    _grayscale = value;
    const float amount = qv::Clamp01(value);
    const std::pair<qv::ui::Image*, float> images[] = {
        {_iconImage.Get(), IconBrightness}, {_buttonImage.Get(), ButtonBrightness}, {_gemImage.Get(), GemBrightness}};
    // Each image draws its own grey and brightness, so no shared sprite or material is touched.
    for (auto [image, brightness] : images) {
        if (!image) continue;
        image->SetGrayscale(value);
        // Moves from 1 at no grey to the image's own brightness at full grey: a brightness of 0.8
        // gives 0.9 halfway.
        image->SetBrightness(1 + (brightness - 1) * amount);
    }
}

void UpgradeButtonView::SetCounter(int value) {
    auto* indicator = _indicator.Get();
    if (value <= 0) {
        if (indicator) indicator->SetActive(false);
        return;
    }
    if (indicator) indicator->SetActive(true);
    // A count above MaxCounter is drawn as MaxCounter.
    if (auto* text = _indicatorText.Get())
        text->SetText(Zelmo::NumericStringExtensions::ToCachedString(std::min(value, MaxCounter)));
}

void UpgradeButtonView::PlayLightAnimation() {
    // A second upgrade during the flash cuts the first one short and starts it again.
    _lightRoutine.Stop();
    if (Owner().ActiveInHierarchy()) _lightRoutine = StartRoutine(LightAnimationRoutine(this));
}

qv::Routine UpgradeButtonView::LightAnimationRoutine(UpgradeButtonView* self) {
    if (auto* light = self->_lightContainer.Get()) light->SetActive(true);
    if (auto* tween = self->_lightTween.Get()) co_await tween->AnimationRoutine();
    // Looked up again, as the light may have been destroyed during the wait.
    if (auto* light = self->_lightContainer.Get()) light->SetActive(false);
    self->_lightRoutine = {};
}

void UpgradeButtonView::SetHandVisibility(bool visible) {
    if (auto* hand = _handContainer.Get()) hand->SetActive(visible);
}

void UpgradeButtonView::SetHandOffset(float offset) {
    // The same offset on both axes moves the hand along the diagonal: 10 puts it 10 right and 10
    // up.
    if (auto* hand = _handTransform.Get()) hand->SetAnchoredPosition({offset, offset});
}

}  // namespace Game
