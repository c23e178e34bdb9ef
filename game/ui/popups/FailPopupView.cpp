#include "game/ui/popups/FailPopupView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void FailPopupView::SetParts(qv::GameObject* textTransform, SimpleButton* screenButton) {
    if (auto* old = _screenButton.Get()) old->Clicked().RemoveListener({this, &FailPopupView::OnScreenClicked});
    _textTransform = textTransform;
    _screenButton = screenButton;
    if (screenButton) screenButton->Clicked().AddListener({this, &FailPopupView::OnScreenClicked});
}

void FailPopupView::SetTextScale(float scale) {
    if (auto* text = _textTransform.Get()) text->SetLocalScale({scale, scale, 1});
}

float FailPopupView::TextScale() const {
    auto* text = _textTransform.Get();
    return text ? text->LocalScale().x : 1.0f;
}

void FailPopupView::OnScreenClicked() {
    // The screen button lies behind the canvas group (it is the blocker), so the group's state is asked here.
    if (IsInteractable()) ScreenClicked.Invoke();
}

}  // namespace Game
