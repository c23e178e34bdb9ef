/*
 * Passes a button's clicks on through the view's own signal and shows a count on a badge while
 * that count is above zero.
 */
#include "game/foundation/components/CounterButtonView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void CounterButtonView::SetParts(SimpleButton* button, qv::GameObject* indicator, qv::ui::Text* indicatorText) {
    // Unsubscribing first keeps a second SetParts with the same button from raising Clicked twice
    // per press.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &CounterButtonView::OnClicked});
    _button = button;
    _indicator = indicator;
    _indicatorText = indicatorText;
    if (button) button->Clicked().AddListener({this, &CounterButtonView::OnClicked});
}

void CounterButtonView::SetCounter(int count) {
    if (auto* indicator = _indicator.Get()) indicator->SetActive(count > 0);
    // The text keeps its last positive number while the badge is hidden.
    if (count <= 0) return;
    if (auto* text = _indicatorText.Get()) text->SetText(std::to_string(count));
}

bool CounterButtonView::IsIndicatorShown() const {
    auto* indicator = _indicator.Get();
    return indicator && indicator->ActiveSelf();
}

std::string CounterButtonView::IndicatorText() const {
    auto* text = _indicatorText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
