#include "game/ui/popups/MonstersPopupView.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game {

void MonstersPopupView::SetParts(const Parts& parts) {
    _buttonsContainer = parts.ButtonsContainer;
    _closeButton = parts.CloseButton;
    _scrollRect = parts.ScrollRect;
    _screenButton = parts.ScreenButton;
    for (SimpleButton* button : {parts.CloseButton, parts.ScreenButton})
        if (button) button->Clicked().AddListener({this, &MonstersPopupView::OnCloseClicked});
}

void MonstersPopupView::OnCloseClicked() {
    if (IsInteractable()) CloseClicked.Invoke();
}

float MonstersPopupView::GetContentPosition() const {
    const qv::ui::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->NormalizedPosition().y : 1.0f;
}

void MonstersPopupView::SetContentPosition(float position) {
    qv::ui::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, position});
}

float MonstersPopupView::GetTargetPosition(const qv::ui::RectTransform& item, float offsetY) {
    qv::ui::ScrollRect* scroll = _scrollRect.Get();
    qv::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return 1.0f;
    // Move the content so the item's top stands offsetY below the area's top, read the position that gives,
    // and put the content back.
    const qv::Vec2 remembered = content->AnchoredPosition();
    scroll->SetContentPosition({remembered.x, -item.AnchoredPosition().y - offsetY});
    const float target = scroll->NormalizedPosition().y;
    scroll->SetContentPosition(remembered);
    // Past either end the list would show empty space and spring back.
    return std::clamp(target, 0.0f, 1.0f);
}

}  // namespace Game
