/*
 * Measures the amount's text on each layout pass and places text and icon side by side about the
 * middle.
 */
#include "game/ui/popups/AmountRow.h"

#include "engine/scene/GameObject.h"

namespace Game {

void AmountRow::SetParts(qv::ui::Text* amount, qv::ui::RectTransform* icon, float spacing) {
    _amount = amount;
    _icon = icon;
    _spacing = spacing;
}

void AmountRow::ApplyLayout() {
    auto* amount = _amount.Get();
    auto* amountRect = amount ? amount->Owner().GetComponent<qv::ui::RectTransform>() : nullptr;
    auto* icon = _icon.Get();
    if (!amountRect) return;
    const float textWidth = amount->PreferredWidth();
    // An inactive icon counts for neither width nor spacing, so the amount alone is centred at 0.
    const bool withIcon = icon && icon->Owner().ActiveSelf();
    const float iconWidth = withIcon ? icon->SizeDelta().x : 0;
    const float total = textWidth + (withIcon ? _spacing + iconWidth : 0);
    amount->SetAlignment(qv::ui::Text::HAlign::Center, amount->GetVAlign());
    amountRect->SetSizeDelta({textWidth + 8, amountRect->SizeDelta().y});
    // Text 100, spacing 12 and icon 60 make 172: the text centres at -36, the icon at 56.
    amountRect->SetAnchoredPosition({-total / 2 + textWidth / 2, amountRect->AnchoredPosition().y});
    if (withIcon) icon->SetAnchoredPosition({total / 2 - iconWidth / 2, icon->AnchoredPosition().y});
}

}  // namespace Game
