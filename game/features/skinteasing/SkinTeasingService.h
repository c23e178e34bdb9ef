#pragma once
// Which hat the track offers: the hat not owned that has been offered least often, first in catalogue order
// on a tie, so the offers go round the catalogue. Never for players with the VIP subscription.
//
//     if (service.IsAvailable()) hat = &service.GetSkinData();
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/SkinTeasingSettings.h"

namespace Game {

class SkinTeasingService {
public:
    SkinTeasingService(PlayerStateData& player, SkinShopModel& model, SkinTeasingSettings& settings)
        : _player(player), _model(model), _settings(settings) {}

    bool IsAvailable() const;
    /// The hat to offer; null when every hat of the type is owned.
    SkinData* GetSkinData() const;
    /// Counts one more offer of the hat GetSkinData gives now and saves the catalogue; nothing without one.
    void IncreaseTeasingCounter();

private:
    PlayerStateData& _player;
    SkinShopModel& _model;
    SkinTeasingSettings& _settings;
};

}  // namespace Game
