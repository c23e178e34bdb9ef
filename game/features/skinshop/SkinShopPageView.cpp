/*
 * Holds the cards and pager it is given through handles, and turns a card's list position into a
 * panel for the pager.
 */
#include "game/features/skinshop/SkinShopPageView.h"

namespace Game {

// Replaces the earlier cards, so it can be called again.
void SkinShopPageView::SetParts(const std::vector<SkinShopItemView*>& items, Zelmo::SnapScrollRect* scroll) {
    _items.clear();
    for (SkinShopItemView* item : items) _items.emplace_back(item);
    _scroll = scroll;
}

SkinShopItemView* SkinShopPageView::Item(int index) const {
    if (index < 0 || index >= ItemsCount()) return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

void SkinShopPageView::ScrollTo(int index) {
    Zelmo::SnapScrollRect* scroll = _scroll.Get();
    if (!scroll) return;
    // With 8 cards to a panel, card 10 gives 10 / 8 = 1, the second panel.
    scroll->GoToPanel(_itemsInPage == 0 ? 0 : index / _itemsInPage);
}

}  // namespace Game
