/*
 * Passes the cancel button's click on as CancelClicked; a replaced button is unsubscribed first,
 * and null just detaches the old one.
 */
#include "game/ui/popups/AdLoaderPopupView.h"

namespace Game {

void AdLoaderPopupView::SetCancelButton(TextButton* button) {
    if (auto* old = _cancelButton.Get()) old->Clicked().RemoveListener({this, &AdLoaderPopupView::OnCancelClicked});
    _cancelButton = button;
    if (button) button->Clicked().AddListener({this, &AdLoaderPopupView::OnCancelClicked});
}

}  // namespace Game
