#pragma once
// The "NoInternet" popup: it has no close button and stays until a retry finds the network.
#include "framework/popups/BasePopupController.h"
#include "game/services/nointernet/NoInternetPopupView.h"
#include "platform/Network.h"

namespace Game {

class NoInternetPopupController final : public Zelmo::BasePopupController<> {
public:
    NoInternetPopupController(NoInternetPopupView& view, qv::platform::Network& network);

protected:
    void OnPopupShown() override { _view.PlayShowAnimation(); }

private:
    void OnRetry();

    NoInternetPopupView& _view;
    qv::platform::Network& _network;
};

}  // namespace Game
