#pragma once
// Opens "LimitedOffer" by itself when a level loads at the offer's level (and at later levels until it has
// been shown), and grants the bundle whenever the store completes the offer's purchase: while the popup is
// open, or at a later start when the store delivers a purchase the game was killed before granting.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/limitedoffer/LimitedOfferPopupView.h"
#include "game/features/limitedoffer/LimitedOfferService.h"
#include "game/foundation/models/GameModel.h"
#include "game/services/iap/IIAPService.h"

namespace Game {

class LimitedOfferController : public Zelmo::Controller {
public:
    LimitedOfferController(LimitedOfferService& service, LimitedOfferSettings& settings, GameModel& model,
                           IIAPService& iap, Zelmo::IPopupsManager& popups, LimitedOfferPopupView& view);

    bool ShouldOpen() const;

private:
    void OnLevelLoaded();
    void OnPurchaseSuccess(IAPType type);

    LimitedOfferService& _service;
    LimitedOfferSettings& _settings;
    GameModel& _model;
    IIAPService& _iap;
    Zelmo::IPopupsManager& _popups;
    LimitedOfferPopupView& _view;
};

}  // namespace Game
