/*
 * Connects the button and its badge to the counter button base: clicks are forwarded to OnClicked,
 * and the badge is visible just for counts above zero.
 */
#include "game/features/missions/MissionsButtonView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void MissionsButtonView::SetParts(SimpleButton* button, qv::GameObject* indicator, qv::ui::Text* indicatorText) {
    // The old button must be released before _button is overwritten, or it would keep calling this
    // view after a second SetParts.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &MissionsButtonView::OnClicked});
    _button = button;
    _indicator = indicator;
    _indicatorText = indicatorText;
    if (button) button->Clicked().AddListener({this, &MissionsButtonView::OnClicked});
}

void MissionsButtonView::SetCounter(int count) {
    if (auto* indicator = _indicator.Get()) indicator->SetActive(count > 0);
    // Going from 2 to 0 hides the badge but leaves "2" in the text, so IndicatorText should be
    // read together with IsIndicatorShown.
    if (count <= 0) return;
    if (auto* text = _indicatorText.Get()) text->SetText(std::to_string(count));
}

bool MissionsButtonView::IsIndicatorShown() const {
    auto* indicator = _indicator.Get();
    return indicator && indicator->ActiveSelf();
}

std::string MissionsButtonView::IndicatorText() const {
    auto* text = _indicatorText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
