/*
 * Holds the popup's two buttons and passes on the close button's click as CloseClicked.
 */
#include "game/features/bonus/BonusPopupView.h"

namespace Game {

void BonusPopupView::SetParts(Game::CtaButton* ctaButton, SimpleButton* closeButton) {
    // This must come before the handle is replaced, or the old button would go on closing the
    // popup.
    if (auto* old = _closeButton.Get()) old->Clicked().RemoveListener({this, &BonusPopupView::OnClose});
    _ctaButton = ctaButton;
    _closeButton = closeButton;
    if (closeButton) closeButton->Clicked().AddListener({this, &BonusPopupView::OnClose});
}

Game::CtaButton& BonusPopupView::CtaButton() const {
    auto* button = _ctaButton.Get();
    if (!button) throw std::logic_error("BonusPopupView: the popup has no video button");
    return *button;
}

}  // namespace Game
