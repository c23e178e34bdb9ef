#pragma once
// Puts up the "NoInternet" popup when a level loads, or a boss falls, while the device is offline, for
// players from the second level on who still see advertisements (they would see none offline).
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/PlayerStateData.h"
#include "platform/Network.h"

namespace Game {

class NoInternetController final : public Zelmo::Controller {
public:
    /// The first level number (from 0) that may show the popup.
    static constexpr int AvailableFromLevel = 1;
    static constexpr const char* Popup = "NoInternet";

    NoInternetController(PlayerStateData& playerState, Zelmo::IPopupsManager& popupsManager, qv::platform::Network& network);

    bool IsPopupAvailable() const;

private:
    void TryShowPopup();

    PlayerStateData& _playerState;
    Zelmo::IPopupsManager& _popupsManager;
    qv::platform::Network& _network;
};

}  // namespace Game
