/*
 * Watches a row's buttons and raises LayoutChanged when one comes or goes; the redraw is left to
 * whoever listens.
 */
#include "game/ui/buttons/ButtonsLayoutView.h"

namespace Game {

void ButtonsLayoutView::SetParts(SimpleLayout* layout, const std::vector<LayoutButton*>& buttons) {
    // The old listeners come off first, so a button that is in both the old and the new list
    // reports once and not twice. Handles to destroyed buttons give null and are passed over.
    for (auto& old : _buttons)
        if (auto* button = old.Get()) {
            button->Activated.RemoveListener({this, &ButtonsLayoutView::OnButtonChanged});
            button->Deactivated.RemoveListener({this, &ButtonsLayoutView::OnButtonChanged});
        }
    _layout = layout;
    _buttons.clear();
    for (LayoutButton* button : buttons) {
        if (!button) continue;
        _buttons.emplace_back(button);
        button->Activated.AddListener({this, &ButtonsLayoutView::OnButtonChanged});
        button->Deactivated.AddListener({this, &ButtonsLayoutView::OnButtonChanged});
    }
}

void ButtonsLayoutView::RedrawLayout() {
    if (auto* layout = _layout.Get()) layout->Redraw();
}

}  // namespace Game
