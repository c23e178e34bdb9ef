#pragma once
// Prices hats by their place in the shop's list and sizes the earn button's reward, both from the squad's
// power price, so hats grow dearer as the game goes on.
//
//     economy.GetSkinPrice(0);          // BasePriceMultiplier x power price at level 12, truncated, rounded
//     economy.IsPurchaseAvailable(SkinType::Hat, price);
#include "game/features/skinshop/ISkinShopEconomyService.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/SkinShopSettings.h"

namespace Game {

class SkinShopEconomyService : public ISkinShopEconomyService {
public:
    SkinShopEconomyService(PlayerStateData& player, UpgradesService& upgrades, SkinShopSettings& settings)
        : _player(player), _upgrades(upgrades), _settings(settings) {}

    int64_t GetSkinPrice(int index) override;
    int64_t GetEarnAmount() override;
    bool IsVideoAvailable() override { return !_player.IsVipSubscription(); }
    bool IsPurchaseAvailable(SkinType, int64_t price) override { return _player.GemsBalance > price; }

private:
    int64_t Scaled(float factor, int64_t base) const;

    PlayerStateData& _player;
    UpgradesService& _upgrades;
    SkinShopSettings& _settings;
};

}  // namespace Game
