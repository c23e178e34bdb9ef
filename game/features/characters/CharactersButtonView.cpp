/*
 * Passes the button's taps on and shows a count on its badge, working with whichever parts
 * SetParts was given.
 */
#include "game/features/characters/CharactersButtonView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void CharactersButtonView::SetParts(SimpleButton* button, qv::GameObject* indicator, qv::ui::Text* indicatorText) {
    // Unhooks the earlier button first, so replacing the parts doesn't leave it reporting taps
    // here.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &CharactersButtonView::OnClicked});
    _button = button;
    _indicator = indicator;
    _indicatorText = indicatorText;
    if (button) button->Clicked().AddListener({this, &CharactersButtonView::OnClicked});
}

void CharactersButtonView::SetCounter(int count) {
    if (auto* indicator = _indicator.Get()) indicator->SetActive(count > 0);
    // At zero the badge is hidden and keeps its last text; a count of 3 shows "3".
    if (count <= 0) return;
    if (auto* text = _indicatorText.Get()) text->SetText(std::to_string(count));
}

bool CharactersButtonView::IsIndicatorShown() const {
    auto* indicator = _indicator.Get();
    return indicator && indicator->ActiveSelf();
}

std::string CharactersButtonView::IndicatorText() const {
    auto* text = _indicatorText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
