/*
 * Turns touches on tabs, cards and buttons into three signals that carry plain indices, and keeps
 * exactly one page index current. SetParts wires the parts and selects tab 0 without raising
 * TabChanged; later changes go through SelectTab, which updates pages and tabs before it raises
 * the signal. Parts are held by handles, so each use checks that the part still exists.
 */
#include "game/features/skinshop/SkinShopPopupView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void SkinShopPopupView::SetParts(const Parts& parts) {
    _tabs.clear();
    _pages.clear();
    for (size_t i = 0; i < parts.Tabs.size(); ++i) {
        _tabs.emplace_back(parts.Tabs[i]);
        const int index = static_cast<int>(i);
        // The index is captured by value, since the loop variable is gone by the time the tab is
        // clicked.
        parts.Tabs[i]->Clicked().AddListener(Zelmo::Callback<>{this, [this, index] { SelectTab(index); }});
    }
    for (SkinShopPageView* page : parts.Pages) {
        _pages.emplace_back(page);
        // The listener passes on the position without its page, so a receiver has to pair it with
        // the current tab.
        for (int p = 0; p < page->ItemsCount(); ++p)
            if (SkinShopItemView* item = page->Item(p))
                item->Clicked.AddListener(Zelmo::Callback<>{this, [this, p] { OnCardClicked(p); }});
    }
    _closeButton = parts.CloseButton;
    _screenButton = parts.ScreenButton;
    if (parts.CloseButton) parts.CloseButton->Clicked().AddListener({this, &SkinShopPopupView::OnClose});
    if (parts.ScreenButton) parts.ScreenButton->Clicked().AddListener({this, &SkinShopPopupView::OnClose});
    // The start state is set by hand because SelectTab(0) would return at once, tab 0 being
    // current already.
    _currentTabIndex = 0;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (SkinShopPageView* page = _pages[i].Get()) page->Owner().SetActive(i == 0);
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (TextButton* tab = _tabs[i].Get()) tab->SetIsSelected(i == 0);
}

SkinShopPageView* SkinShopPopupView::Page(int index) const {
    // The negative check must come before the cast, as -1 would turn into a huge size_t.
    if (index < 0 || index >= PagesCount()) return nullptr;
    return _pages[static_cast<size_t>(index)].Get();
}

void SkinShopPopupView::SelectTab(int index) {
    // The limit is the number of pages, not tabs: with 3 tabs and 2 pages, tab 2 does nothing.
    // Choosing the current tab again raises no signal.
    if (index == _currentTabIndex || index < 0 || index >= PagesCount()) return;
    _currentTabIndex = index;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (SkinShopPageView* page = _pages[i].Get()) page->Owner().SetActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (TextButton* tab = _tabs[i].Get()) tab->SetIsSelected(static_cast<int>(i) == index);
    TabChanged.Invoke(index);
}

void SkinShopPopupView::OnClose() {
    if (IsInteractable()) CloseClicked.Invoke();
}

void SkinShopPopupView::OnCardClicked(int position) {
    // A card belongs to the page shown: only that page's cards take touches.
    ItemClicked.Invoke(position);
}

}  // namespace Game
