/*
 * Passes the button's clicks on as Clicked; a replaced button is unhooked first, and null leaves
 * the view without one.
 */
#include "game/features/badges/BadgesButtonView.h"

namespace Game {

void BadgesButtonView::SetButton(SimpleButton* button) {
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &BadgesButtonView::OnClicked});
    _button = button;
    if (button) button->Clicked().AddListener({this, &BadgesButtonView::OnClicked});
}

}  // namespace Game
