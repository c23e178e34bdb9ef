/*
 * Checks the amounts that SkinShopEconomyService takes from the upgrade prices, and the rule that
 * decides whether a balance is enough to buy. SetUp stacks the real model, multipliers and
 * upgrades service, so the tests exercise the service against live pricing. Expected amounts are
 * worked out again from GetBasePrice and the settings' own rounding rule, which keeps the tests
 * valid when the power price formula changes.
 */
#include "game/features/skinshop/SkinShopEconomyService.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinshop {
namespace {

class SkinShopEconomyTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        model = std::make_unique<GameModel>(*storage);
        upgradesSettings.PowerPriceBase = 150;
        multipliers = std::make_unique<MultiplierService>(*model, upgradesSettings);
        upgrades = std::make_unique<UpgradesService>(*model, upgradesSettings, *multipliers);
        shop = SettingsOf(1, 1);
        shop.RoundRule = {{1000, 50}, {0, 1}};
    }
    UpgradesSettings upgradesSettings;
    SkinShopSettings shop;
    // Members are destroyed in reverse order, so upgrades goes before the multipliers and the
    // model it was built over.
    std::unique_ptr<GameModel> model;
    std::unique_ptr<MultiplierService> multipliers;
    std::unique_ptr<UpgradesService> upgrades;
};

TEST_F(SkinShopEconomyTest, PricesFollowThePositionThroughThePowerPriceAndOneRoundingRule) {
    shop.BasePriceMultiplier = 1.4f;
    shop.EarnGemsMultiplier = 0.5f;
    SkinShopEconomyService economy(*model, *upgrades, shop);
    for (int position : {0, 1, 3}) {
        // Positions are spaced 12 power levels apart: position 0 asks for level 12, position 1 for
        // 24 and position 3 for 48.
        const int64_t base = upgrades->GetBasePrice(12 * position + 12);
        // The product is cut to a whole number before the rounding rule sees it.
        const int64_t raw = static_cast<int64_t>(1.4f * static_cast<float>(base));
        EXPECT_EQ(economy.GetSkinPrice(position), shop.RoundingRule().Round(raw)) << "position " << position;
    }
    EXPECT_LT(economy.GetSkinPrice(0), economy.GetSkinPrice(1));
    const int64_t before = economy.GetEarnAmount();
    EXPECT_EQ(before, shop.RoundingRule().Round(static_cast<int64_t>(0.5f * static_cast<float>(upgrades->GetBasePrice()))));
    model->PowerLevel += 5;  // asked again each time: it follows the upgrades
    EXPECT_GT(economy.GetEarnAmount(), before);
}

TEST_F(SkinShopEconomyTest, ABalanceEqualToThePriceDoesNotBuy) {
    SkinShopEconomyService economy(*model, *upgrades, shop);
    model->GemsBalance = 500;
    EXPECT_FALSE(economy.IsPurchaseAvailable(SkinType::Hat, 500));
    model->GemsBalance = 501;
    EXPECT_TRUE(economy.IsPurchaseAvailable(SkinType::Hat, 500));
    EXPECT_TRUE(economy.IsVideoAvailable());
}

}  // namespace
}  // namespace Game::test::skinshop
