#pragma once
// The banner at the bottom of the screen: shown once the saved player state is loaded, for players who see
// advertisements, and hidden for good when they buy them away or the debug panel opens.
//
// When the advertising has not started by then, the banner waits for it, and availability is asked again
// at that moment: a purchase made meanwhile is honoured.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "platform/Advertising.h"

namespace Game {

class BannersController final : public Zelmo::Controller {
public:
    static constexpr const char* Placement = "default";

    BannersController(GameModel& model, qv::platform::Advertising& advertising);
    ~BannersController() override;

    bool IsAvailable() const;

private:
    void OnPlayerStateLoaded();
    void OnAdvertisingStarted();
    void HideBanner() { _advertising.HideBanner(); }

    GameModel& _model;
    qv::platform::Advertising& _advertising;
    int _startSubscription = 0;  // 0: not waiting for the advertising to start
};

}  // namespace Game
