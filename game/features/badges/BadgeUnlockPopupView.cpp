/*
 * Passes the claim button's clicks on as ClaimClicked. A replaced button is unhooked first, so it
 * stops signalling, and setting the same button twice leaves one listener.
 */
#include "game/features/badges/BadgeUnlockPopupView.h"

namespace Game {

void BadgeUnlockPopupView::SetClaimButton(SimpleButton* button) {
    if (auto* old = _claimButton.Get()) old->Clicked().RemoveListener({this, &BadgeUnlockPopupView::OnClaim});
    _claimButton = button;
    if (button) button->Clicked().AddListener({this, &BadgeUnlockPopupView::OnClaim});
}

}  // namespace Game
