#pragma once
// Gives a hat now and then: after the won levels that SkinShopSettings names, the first locked Common hat
// is presented in "SkinUnlock", free, queued ahead of the win popup. Worn or left on sale there, it is the
// player's to keep or buy.
//
// Lifetime: created with the root context's controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/SkinShopSettings.h"

namespace Game {

class SkinUnlockOfferController : public Zelmo::Controller {
public:
    SkinUnlockOfferController(SkinShopModel& model, SkinShopSettings& settings, PlayerStateData& player, Zelmo::IPopupsManager& popups);

    /// Whether winning level `level` (from 0) gives a hat, a locked one being left.
    bool IsDue(int level) const;

private:
    void OnLevelCompleted();

    SkinShopModel& _model;
    SkinShopSettings& _settings;
    PlayerStateData& _player;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
