/*
 * Moves the click listener from the old retry button to the new one, so only the current button
 * raises RetryClicked.
 */
#include "game/services/nointernet/NoInternetPopupView.h"

namespace Game {

void NoInternetPopupView::SetRetryButton(SimpleButton* button) {
    if (auto* previous = _retryButton.Get()) previous->Clicked().RemoveListener({this, &NoInternetPopupView::OnRetry});
    _retryButton = button;
    if (button) button->Clicked().AddListener({this, &NoInternetPopupView::OnRetry});
}

}  // namespace Game
