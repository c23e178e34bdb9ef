/*
 * Joins the two closing buttons into one CloseClicked signal and hands out the slots and
 * placeholders by index. The parts sit behind handles, so each access checks again whether the
 * object is still there.
 */
#include "game/features/badges/BadgesPopupView.h"

#include <algorithm>

namespace Game {

void BadgesPopupView::SetParts(const Parts& parts) {
    // The old buttons are released before their handles are overwritten; afterwards they could no
    // longer be reached, and their clicks would still close the popup.
    for (auto* old : {_closeButton.Get(), _screenButton.Get()})
        if (old) old->Clicked().RemoveListener({this, &BadgesPopupView::OnClose});
    _slots.assign(parts.Slots.begin(), parts.Slots.end());
    _placeholders.assign(parts.Placeholders.begin(), parts.Placeholders.end());
    _closeButton = parts.CloseButton;
    _screenButton = parts.ScreenButton;
    for (auto* button : {parts.CloseButton, parts.ScreenButton})
        if (button) button->Clicked().AddListener({this, &BadgesPopupView::OnClose});
}

void BadgesPopupView::OnClose() {
    // A tap while the popup still pops in is the tap that opened it, or a stray one: it must not close it.
    if (IsInteractable()) CloseClicked.Invoke();
}

void BadgesPopupView::SetActiveSlots(int amount) {
    // With amount 2 and five slots, slots 0 and 1 are switched off and 2 to 4 on; zero or less
    // switches on all of them.
    for (size_t i = 0; i < _slots.size(); ++i)
        if (auto* slot = _slots[i].Get()) slot->Owner().SetActive(static_cast<int>(i) >= amount);
}

BadgeSlotView* BadgesPopupView::GetSlot(int index) const {
    if (_slots.empty()) return nullptr;
    // Index 7 of five slots gives slot 4. The result is still null when that slot has been
    // destroyed.
    return _slots[static_cast<size_t>(std::clamp(index, 0, SlotCount() - 1))].Get();
}

qv::GameObject* BadgesPopupView::GetPlaceholder(int index) const {
    if (_placeholders.empty()) return nullptr;
    const int last = static_cast<int>(_placeholders.size()) - 1;
    return _placeholders[static_cast<size_t>(std::clamp(index, 0, last))].Get();
}

bool BadgesPopupView::IsSlotShown(int index) const {
    // No clamping here, unlike GetSlot: an index outside the slots is simply not shown.
    if (index < 0 || index >= SlotCount()) return false;
    auto* slot = _slots[static_cast<size_t>(index)].Get();
    return slot && slot->Owner().ActiveSelf();
}

}  // namespace Game
