#pragma once
// Starts the store once a level has loaded (again on every load until it has started) and covers the screen
// with the loading overlay while a purchase runs.
//
// Needs the loading overlay bound as HidableObject, the IIAPService and the IAPSettings.
#include "framework/core/Controller.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/settings/IAPSettings.h"
#include "game/services/iap/IIAPService.h"

namespace Game {

class IAPController final : public Zelmo::Controller {
public:
    IAPController(HidableObject& view, IIAPService& service, IAPSettings& settings);

private:
    void OnPurchaseStarted() { _view.PlayShowAnimation(); }
    void OnPurchaseFinished() { _view.PlayHideAnimation(); }
    void OnLevelLoaded();

    HidableObject& _view;
    IIAPService& _service;
    IAPSettings& _settings;
};

}  // namespace Game
