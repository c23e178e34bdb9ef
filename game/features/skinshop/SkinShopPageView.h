#pragma once
// One page of the hat shop: every card of one skin type in list order, on panels of eight that a flick
// turns, with a dot for each panel.
//
//     page.Item(p).SetState(...);
//     page.ScrollTo(p);             // the panel holding card p
//
// Lifetime: cards and the pager are followed by checked handles.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/components/SnapScrollRect.h"
#include "game/features/skinshop/SkinShopItemView.h"

#include <vector>

namespace Game {

class SkinShopPageView : public qv::Component {
public:
    SkinShopPageView() : _itemsInPage(8) {}

    void SetParts(const std::vector<SkinShopItemView*>& items, Zelmo::SnapScrollRect* scroll);

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    /// The card at list position `index`; null outside the page.
    SkinShopItemView* Item(int index) const;
    const std::vector<qv::Handle<SkinShopItemView>>& Items() const { return _items; }
    Zelmo::SnapScrollRect* Scroll() const { return _scroll.Get(); }
    int ItemsInPage() const { return _itemsInPage; }
    /// Goes to the panel that holds card `index` (panel 0 when panels hold no cards).
    void ScrollTo(int index);

private:
    std::vector<qv::Handle<SkinShopItemView>> _items;
    qv::Handle<Zelmo::SnapScrollRect> _scroll;
    int _itemsInPage;
};

}  // namespace Game
