#pragma once
// Offers a hat the player does not own, for a video, at most once per cooldown: when the hats are loaded,
// when a level loads and when the game comes back to the foreground, while the hero stands idle from the
// offer's level on. The cooldown and the iteration move on when the popup is asked for, taken or not.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/onetimeoffer/OneTimeOfferModel.h"
#include "game/features/onetimeoffer/OneTimeOfferSkinProvider.h"
#include "game/features/onetimeoffer/OneTimeOfferStateProvider.h"
#include "game/foundation/models/GameModel.h"

namespace Game {

class OneTimeOfferController : public Zelmo::Controller {
public:
    OneTimeOfferController(OneTimeOfferModel& model, OneTimeOfferSettings& settings, OneTimeOfferStateProvider& state,
                           OneTimeOfferSkinProvider& skins, GameModel& game, Zelmo::IPopupsManager& popups);

    bool IsOfferPossible() const;

protected:
    void OnApplicationResume() override { TryOffer(); }

private:
    void OnSkinShopLoaded();
    void TryOffer();

    OneTimeOfferModel& _model;
    OneTimeOfferSettings& _settings;
    OneTimeOfferStateProvider& _state;
    OneTimeOfferSkinProvider& _skins;
    GameModel& _game;
    Zelmo::IPopupsManager& _popups;
    bool _isLoaded = false;
};

}  // namespace Game
