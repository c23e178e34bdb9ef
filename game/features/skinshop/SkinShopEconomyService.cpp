#include "game/features/skinshop/SkinShopEconomyService.h"

#include "engine/math/Math.h"

namespace Game {

int64_t SkinShopEconomyService::Scaled(float factor, int64_t base) const {
    // In single precision, as every reward of the game: 1.4f x 100 is 140.
    const float value = factor * static_cast<float>(base);
    return _settings.RoundingRule().Round(qv::SaturatingCast<int64_t>(value));
}

int64_t SkinShopEconomyService::GetSkinPrice(int index) {
    const int level = 12 * index + 12;
    return Scaled(_settings.BasePriceMultiplier, _upgrades.GetBasePrice(level));
}

int64_t SkinShopEconomyService::GetEarnAmount() { return Scaled(_settings.EarnGemsMultiplier, _upgrades.GetBasePrice()); }

}  // namespace Game
