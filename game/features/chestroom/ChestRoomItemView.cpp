/*
 * Passes taps on the slot's button on as Clicked and sends a prize to one of two views: the skin
 * view for a skin, the regular one for every other type.
 */
#include "game/features/chestroom/ChestRoomItemView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void ChestRoomItemView::SetParts(SimpleButton* button, ChestRoomPrizeView* regularPrize, ChestRoomPrizeView* skinPrize) {
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &ChestRoomItemView::OnClicked});
    _button = button;
    _regularPrize = regularPrize;
    _skinPrize = skinPrize;
    if (button) button->Clicked().AddListener({this, &ChestRoomItemView::OnClicked});
}

void ChestRoomItemView::ShowPrize(const ChestRoomPrizeData& prize) {
    ChestRoomPrizeView* shown = prize.Type == RewardType::Skin ? _skinPrize.Get() : _regularPrize.Get();
    // Showing one view leaves the other as it was, so a slot used again needs HidePrizes first.
    if (shown) shown->Show(prize);
}

void ChestRoomItemView::HidePrizes() {
    if (auto* view = _regularPrize.Get()) view->Hide();
    if (auto* view = _skinPrize.Get()) view->Hide();
}

void ChestRoomItemView::SetClickable(bool clickable) {
    if (auto* button = _button.Get()) button->IsInteractable = clickable;
}

}  // namespace Game
