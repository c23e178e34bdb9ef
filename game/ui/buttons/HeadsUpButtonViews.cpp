/*
 * Passes each button's click on as the view's own signal and draws the icon's tilt and the
 * monsters badge, looking its parts up at each use so that an absent one is skipped.
 */
#include "game/ui/buttons/HeadsUpButtonViews.h"

#include "engine/scene/GameObject.h"
#include "framework/formatters/NumericStringExtensions.h"

namespace Game {

void HeadsUpButtonView::SetButton(SimpleButton* button) {
    // The old button is let go first, so after a swap its clicks no longer reach this view.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &HeadsUpButtonView::OnClicked});
    _button = button;
    if (button) button->Clicked().AddListener({this, &HeadsUpButtonView::OnClicked});
}

void NoAdsButtonView::SetIconRotation(float degrees) {
    if (auto* icon = _iconTransform.Get()) icon->Owner().SetLocalEulerAngles({0, 0, degrees});
}

float NoAdsButtonView::IconRotation() const {
    auto* icon = _iconTransform.Get();
    if (!icon) return 0;
    const float z = icon->Owner().LocalEulerAngles().z;
    // An angle above 180 is folded to its negative twin, so a small tilt to either side reads as a
    // small number: 350 gives -10, while 180 stays 180.
    return z > 180 ? z - 360 : z;
}

void MonstersButtonView::SetIndicator(qv::GameObject* indicator, qv::ui::Text* indicatorText) {
    _indicator = indicator;
    _indicatorText = indicatorText;
}

void MonstersButtonView::SetCounter(int value) {
    if (auto* indicator = _indicator.Get()) indicator->SetActive(value > 0);
    if (value <= 0) return;
    if (auto* text = _indicatorText.Get()) text->SetText(Zelmo::NumericStringExtensions::ToCachedString(value));
}

bool MonstersButtonView::IsIndicatorShown() const {
    auto* indicator = _indicator.Get();
    return indicator && indicator->ActiveSelf();
}

std::string MonstersButtonView::IndicatorText() const {
    auto* text = _indicatorText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
