#pragma once
// The hat shop's panel: one tab and one page per skin type, a close button, and a tap outside the panel
// that closes too. Tab 0 is selected at start.
//
//     view.ItemClicked.AddListener({this, &SkinShopPopupController::OnItemClicked});   // card position
//     view.Page(SkinType::Hat)->Item(0)->SetState(...);
//
// Close requests are raised only while the view is interactable (shown and sprung in).
//
// Lifetime: tabs, pages and buttons are followed by checked handles; the signals are the view's own.
#include "framework/signals/Signal.h"
#include "game/features/skinshop/SkinShopPageView.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <vector>

namespace Game {

class SkinShopPopupView : public HidableObject {
public:
    struct Parts {
        std::vector<TextButton*> Tabs;
        std::vector<SkinShopPageView*> Pages;
        SimpleButton* CloseButton = nullptr;
        SimpleButton* ScreenButton = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CloseClicked;
    Zelmo::Signal<int> ItemClicked;
    Zelmo::Signal<int> TabChanged;

    int CurrentTabIndex() const { return _currentTabIndex; }
    int PagesCount() const { return static_cast<int>(_pages.size()); }
    /// The page of tab `index`; null when there is none.
    SkinShopPageView* Page(int index) const;
    void SelectTab(int index);

private:
    void OnClose();
    void OnCardClicked(int position);

    std::vector<qv::Handle<TextButton>> _tabs;
    std::vector<qv::Handle<SkinShopPageView>> _pages;
    qv::Handle<SimpleButton> _closeButton;
    qv::Handle<SimpleButton> _screenButton;
    int _currentTabIndex = 0;
};

}  // namespace Game
