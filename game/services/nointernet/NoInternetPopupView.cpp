#include "game/services/nointernet/NoInternetPopupView.h"

namespace Game {

void NoInternetPopupView::OnCreate() {
    if (auto* button = _retryButton.Get()) button->Clicked().AddListener({this, &NoInternetPopupView::OnRetry});
}

}  // namespace Game
