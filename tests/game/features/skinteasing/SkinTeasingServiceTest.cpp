/*
 * Checks how the teasing service picks the hat to offer: it reads ownership and teasing counters
 * from the skin shop model, and raising a counter goes back through that model. Each test builds
 * its own service over the fixture's player, shop model and settings. Both models sit on one
 * storage, so a second shop model can confirm what was saved.
 */
#include "game/features/skinteasing/SkinTeasingService.h"
#include "game/foundation/models/GameModel.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinteasing {
namespace {

using skinshop::SettingsOf;

class SkinTeasingServiceTest : public StoreFixture {
protected:
    void SetUp() override {
        // Has to run first: the models below are built on the storage that the base fixture
        // provides.
        StoreFixture::SetUp();
        player = std::make_unique<GameModel>(*storage);
        shop = SettingsOf(3, 0);
        model = std::make_unique<SkinShopModel>(*storage, shop);
        teasing.AvailableFromLevel = 0;
    }
    std::unique_ptr<GameModel> player;
    SkinShopSettings shop;
    std::unique_ptr<SkinShopModel> model;
    SkinTeasingSettings teasing;
};

TEST_F(SkinTeasingServiceTest, OffersGoRoundTheHatsNotOwnedLeastOfferedFirst) {
    SkinTeasingService service(*player, *model, teasing);
    ASSERT_TRUE(service.IsAvailable());
    EXPECT_EQ(service.GetSkinData()->Index(), 0);
    // Raises the counter of the hat on offer: the counts go from 0, 0, 0 to 1, 0, 0, so hat 1
    // comes next.
    service.IncreaseTeasingCounter();
    EXPECT_EQ(service.GetSkinData()->Index(), 1);
    model->SetActiveSkin(SkinType::Hat, SkinRarity::Common, 1);  // kept: no longer offered
    EXPECT_EQ(service.GetSkinData()->Index(), 2);
    service.IncreaseTeasingCounter();
    EXPECT_EQ(service.GetSkinData()->Index(), 0);  // 0 and 2 offered once each: catalogue order
    // The counters are saved at once.
    SkinShopModel reloaded(*storage, shop);
    reloaded.LoadState();
    EXPECT_EQ(reloaded.GetSkinData(SkinType::Hat, SkinRarity::Common, 2).TeasingCounter(), 1);
}

TEST_F(SkinTeasingServiceTest, NothingIsOfferedBelowTheLevelOrWhenEveryHatIsOwned) {
    teasing.AvailableFromLevel = 1;
    SkinTeasingService service(*player, *model, teasing);
    EXPECT_FALSE(service.IsAvailable());  // level 0
    teasing.AvailableFromLevel = 0;
    // With hats 0 to 2 owned no candidate is left, so the service is unavailable although the
    // level gate is now 0.
    for (int i = 0; i < 3; ++i) model->SetSkinOwned(SkinType::Hat, SkinRarity::Common, i);
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_EQ(service.GetSkinData(), nullptr);
    service.IncreaseTeasingCounter();  // the last hat kept: counts nothing, throws nothing
}

}  // namespace
}  // namespace Game::test::skinteasing
