#pragma once
// Ties the hat catalogue to the game: loads it once the player state is loaded, puts on the always-worn
// hat of each type that wears none, reports new hats, and saves the catalogue whenever a hat goes on sale,
// on or off, and as each level closes.
//
// Lifetime: created with the root context's controller tree.
#include "framework/core/Controller.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/SkinShopSettings.h"

namespace Game {

class SkinShopStateController : public Zelmo::Controller {
public:
    SkinShopStateController(SkinShopModel& model, SkinShopSettings& settings);

private:
    void OnPlayerStateLoaded();
    void OnNewSkinCollected();
    void Save();

    SkinShopModel& _model;
    SkinShopSettings& _settings;
};

}  // namespace Game
