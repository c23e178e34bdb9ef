/*
 * Exercises SkinShopModel without any views: building the catalogue from settings, moving hats
 * between Locked, Unlocked, Owned and Equipped, answering queries, and writing and reading the
 * saved text. Tests make a small catalogue with SettingsOf, change states through the model's
 * setters and compare the resulting list of states. Saving and loading go through the storage of
 * StoreFixture, so a second model built over it sees what the first one saved.
 */
#include "framework/core/ZelmoException.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinshop {
namespace {

using S = SkinState;
constexpr SkinType Hat = SkinType::Hat;
constexpr SkinRarity Common = SkinRarity::Common;
constexpr SkinRarity Premium = SkinRarity::Premium;

class SkinShopModelTest : public StoreFixture {
protected:
    // Lists the states in catalogue order, Common hats before Premium ones because SettingsOf adds
    // the bundles that way. SettingsOf(2, 1) therefore gives C0, C1, P0.
    std::vector<S> States(const SkinShopModel& model) const {
        std::vector<S> out;
        for (const SkinData* skin : model.GetSkinsData(Hat)) out.push_back(skin->State);
        return out;
    }
    // A key that was never written reads as an empty string, so a missing save shows up as a
    // failed comparison.
    std::string Stored() { return store->GetString(SkinShopModel::ShopStateKey).value_or(""); }
};

TEST_F(SkinShopModelTest, BuildsLockedAndOnSaleBundlesAndSavesTheAgreedText) {
    SkinShopSettings settings = SettingsOf(2, 1);
    SkinShopModel model(*storage, settings);
    EXPECT_EQ(States(model), (std::vector<S>{S::Locked, S::Locked, S::Unlocked}));
    EXPECT_EQ(model.GetSkinData(Hat, Premium, 0).Name(), "P0");
    EXPECT_EQ(model.GetSkinData(Hat, Common, 1).ToString(), "[SkinData] Index:1, Type:Hat, Rarity:Common.");
    // The constructor has already filled the catalogue, and a second filling is refused.
    EXPECT_THROW(model.Initialize(settings.Bundles), Zelmo::ZelmoException);
    model.SaveState();
    // The whole text is compared, which pins the field names, their order and the numbers behind
    // the enums: Locked is stored as 0 and Unlocked as 1. Changing any of these would change how
    // existing saves are read.
    EXPECT_EQ(Stored(),
              R"({"_bundles":[{"_type":0,"_rarity":0,"_skins":[{"_index":0,"_teasingCounter":0,"_type":0,"_rarity":0,"State":0},)"
              R"({"_index":1,"_teasingCounter":0,"_type":0,"_rarity":0,"State":0}]},)"
              R"({"_type":0,"_rarity":1,"_skins":[{"_index":0,"_teasingCounter":0,"_type":0,"_rarity":1,"State":1}]}],)"
              R"("_lastUnlockedSkinIndex":0})");
}

TEST_F(SkinShopModelTest, MissingBundlesSkinsAndWornHatThrowNamedErrors) {
    SkinShopSettings settings = SettingsOf(2, 0);
    SkinShopModel model(*storage, settings);
    // Turns a call into the text of its error. A call that does not throw yields "no error", so
    // the comparison fails with a readable difference.
    auto message = [](auto call) {
        try {
            call();
        } catch (const Zelmo::ZelmoException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // SettingsOf(2, 0) adds no Premium bundle at all, so this is the error for a missing bundle.
    // The next line asks an existing bundle for an index one past its end.
    EXPECT_EQ(message([&] { model.GetSkinsData(Hat, Premium); }), "[SkinShopModel] There is no skins of type \"Hat:Premium\".");
    EXPECT_EQ(message([&] { model.GetSkinData(Hat, Common, 2); }), "[SkinShopModel] There is no skin of type \"Hat:Common\" with index 2.");
    EXPECT_EQ(message([&] { model.GetActiveSkinData(Hat); }), "[SkinShopModel] There is no active skin of type \"Hat\".");
}

TEST_F(SkinShopModelTest, WearingRaisesNewSkinOnlyForHatsNotOwnedAndKeepsOneHatWorn) {
    SkinShopSettings settings = SettingsOf(1, 3);
    SkinShopModel model(*storage, settings);
    int raised = 0;
    model.NewSkinCollected.AddListener(Zelmo::Callback<>{this, [&raised] { ++raised; }});

    model.SetActiveSkin(Hat, Premium, 0);  // on sale: new
    EXPECT_EQ(raised, 1);
    model.SetSkinOwned(Hat, Premium, 1);  // on sale: new
    EXPECT_EQ(raised, 2);
    model.SetActiveSkin(Hat, Premium, 1);  // owned already
    EXPECT_EQ(raised, 2);
    // Premium 0 was worn first and fell back to Owned when Premium 1 was put on, so taking over
    // the place of a worn hat does not lose it.
    EXPECT_EQ(States(model), (std::vector<S>{S::Locked, S::Owned, S::Equipped, S::Unlocked}));
    EXPECT_EQ(model.GetActiveSkinIndex(Hat), 1);

    model.SetSkinOwned(Hat, Premium, 1);  // the worn hat stays worn
    EXPECT_EQ(model.GetSkinState(Hat, Premium, 1), S::Equipped);
    EXPECT_EQ(raised, 2);

    model.ResetActiveSkin(Hat);
    EXPECT_FALSE(model.HasActiveSkin(Hat));
    EXPECT_EQ(States(model), (std::vector<S>{S::Locked, S::Owned, S::Owned, S::Unlocked}));

    // Putting the worn hat back on sale takes it off: the worn hat is always the Equipped one.
    model.SetActiveSkin(Hat, Premium, 0);
    model.SetSkinUnlocked(Hat, Premium, 0);
    EXPECT_FALSE(model.HasActiveSkin(Hat));
    EXPECT_EQ(model.LastUnlockedSkinIndex(), 0);
    // Premium 0 and Premium 2 are on sale. Premium 1 is Owned and is not counted, so the total
    // means the Unlocked state and not everything past Locked.
    EXPECT_EQ(model.GetTotalUnlockedSkins(), 2);
}

TEST_F(SkinShopModelTest, QueriesFollowTheStates) {
    SkinShopSettings settings = SettingsOf(3, 2);
    SkinShopModel model(*storage, settings);
    model.SetActiveSkin(Hat, Premium, 1);
    model.SetSkinUnlocked(Hat, Common, 1);
    // The states are now Locked, Unlocked, Locked for Common and Unlocked, Equipped for Premium.
    // Not locked gives C1, P0 and P1; unlocked gives C1 and P0; not owned gives the three Common
    // hats and P0, since locked hats count as not owned.
    EXPECT_EQ(model.GetNotLockedSkins(Hat).size(), 3u);
    EXPECT_EQ(model.GetUnlockedSkins(Hat).size(), 2u);
    EXPECT_EQ(model.GetNotOwnedSkins(Hat).size(), 4u);
    EXPECT_EQ(model.GetNotOwnedSkinsCount(Hat, Premium), 1);
    // The worn hat counts as owned here, although its state is Equipped.
    EXPECT_EQ(model.GetOwnedSkinsCount(Hat, Premium), 1);
    EXPECT_TRUE(model.HasLockedSkins(Hat, Common));
    EXPECT_FALSE(model.HasLockedSkins(Hat, Premium));
    EXPECT_TRUE(model.HasSkinsWithState(Hat, Premium, S::Equipped));
    EXPECT_FALSE(model.HasSkinsWithState(Hat, Common, S::Owned));
    EXPECT_TRUE(model.HasUnlockedSkins(Hat, Common));
    EXPECT_TRUE(model.HasNotOwnedSkins(Hat));
    EXPECT_EQ(model.GetSkinState(Hat, Common, 1), S::Unlocked);
}

TEST_F(SkinShopModelTest, FirstLockedSkinScansFromTheStartAndNeverWraps) {
    SkinShopSettings settings = SettingsOf(5, 0);
    SkinShopModel model(*storage, settings);
    // After these three calls hats 1 and 4 are Owned and hat 3 is Equipped, so 0 and 2 are the
    // locked ones left to find.
    model.SetActiveSkin(Hat, Common, 1);
    model.SetActiveSkin(Hat, Common, 3);
    model.SetSkinOwned(Hat, Common, 4);
    struct Case {
        int start;
        int expected;
    };
    // From 3 the scan runs off the end and gives -1 even though 0 and 2 are locked. A start past
    // the end also gives -1, while a negative one begins at 0 but shortens the scan: of five hats,
    // -2 leaves 5 - 2 = 3 to examine and -4 leaves 1.
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{3, -1}, Case{9, -1}, Case{-2, 0}, Case{-4, 0}}) {
        EXPECT_EQ(model.GetFirstLockedSkinIndex(Hat, Common, c.start), c.expected) << "start " << c.start;
    }
    // Hat 0 satisfied both negative starts above. With it owned, the next two results show how far
    // each scan reaches.
    model.SetSkinOwned(Hat, Common, 0);
    EXPECT_EQ(model.GetFirstLockedSkinIndex(Hat, Common, -4), -1);  // examines 0 only
    EXPECT_EQ(model.GetFirstLockedSkinIndex(Hat, Common, -2), 2);   // examines 0 .. 2
    EXPECT_EQ(model.GetFirstLockedSkin(Hat, Common, 3), nullptr);
}

TEST_F(SkinShopModelTest, NotOwnedSkinForAnIterationCountsPastOwnedOnes) {
    SkinShopSettings settings = SettingsOf(5, 0);
    SkinShopModel model(*storage, settings);
    // Owned hats up to and including the iteration's own index are subtracted from it, and the
    // rest indexes the list L of hats not owned. Iteration 3 passes hats 0 and 3, so 3 - 2 = 1 and
    // L[1] is hat 2.
    model.SetSkinOwned(Hat, Common, 0);
    model.SetSkinOwned(Hat, Common, 3);
    EXPECT_EQ(model.GetNotOwnedSkinData(Hat, 3).Index(), 2);  // owned 2, L = 1, 2, 4
    EXPECT_EQ(model.GetNotOwnedSkinData(Hat, 0).Index(), 4);  // owned 1: L[-1] from the end
    EXPECT_EQ(model.GetNotOwnedSkinData(Hat, 7).Index(), 4);  // owned 2: L[5 mod 3]
    for (int i : {1, 2, 4}) model.SetSkinOwned(Hat, Common, i);
    // With every hat owned the list is empty and has no element to wrap to, so the call throws.
    EXPECT_THROW(model.GetNotOwnedSkinData(Hat, 0), Zelmo::ZelmoException);
}

TEST_F(SkinShopModelTest, LoadRestoresStatesCountersAndTheWornHatQuietly) {
    SkinShopSettings settings = SettingsOf(2, 2);
    {
        SkinShopModel model(*storage, settings);
        model.SetActiveSkin(Hat, Premium, 1);
        model.SetSkinUnlocked(Hat, Common, 1);
        model.GetSkinData(Hat, Common, 0).IncreaseTeasingCounter();
        model.GetSkinData(Hat, Common, 0).IncreaseTeasingCounter();
        model.SaveState();
    }
    // The writing model is gone by now, so the next one can get its state from the storage alone.
    Reopen();
    SkinShopModel model(*storage, settings);
    int raised = 0;
    // Listening starts before LoadState; a listener added later could not notice an event raised
    // while the worn hat is restored.
    model.NewSkinCollected.AddListener(Zelmo::Callback<>{this, [&raised] { ++raised; }});
    model.LoadState();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(States(model), (std::vector<S>{S::Locked, S::Unlocked, S::Unlocked, S::Equipped}));
    EXPECT_EQ(model.GetActiveSkinIndex(Hat), 1);
    EXPECT_EQ(model.GetSkinData(Hat, Common, 0).TeasingCounter(), 2);
    EXPECT_EQ(model.LastUnlockedSkinIndex(), 1);
}

TEST_F(SkinShopModelTest, LoadSkipsRecordsTheCatalogueDoesNotHaveAndKeepsFreshOnUnreadableText) {
    SkinShopSettings settings = SettingsOf(2, 1);
    // A bundle that is gone, an index past the end, an unknown state, and two worn hats.
    store->SetString(SkinShopModel::ShopStateKey,
                     R"({"_bundles":[{"_type":0,"_rarity":0,"_skins":[{"_index":0,"_teasingCounter":1,"_type":0,"_rarity":0,"State":3},)"
                     R"({"_index":5,"_teasingCounter":0,"_type":0,"_rarity":0,"State":2},)"
                     R"({"_index":1,"_teasingCounter":0,"_type":0,"_rarity":0,"State":9}]},)"
                     R"({"_type":0,"_rarity":1,"_skins":[{"_index":0,"_teasingCounter":0,"_type":0,"_rarity":1,"State":3}]},)"
                     R"({"_type":0,"_rarity":7,"_skins":[{"_index":0,"_teasingCounter":0,"_type":0,"_rarity":7,"State":2}]}],)"
                     R"("_lastUnlockedSkinIndex":0})");
    SkinShopModel model(*storage, settings);
    model.LoadState();
    // Common 0 and Premium 0 are both stored as worn. The later record wins and Common 0 drops to
    // Owned, which keeps a single worn hat. Common 1 keeps its fresh Locked state because 9
    // matches no known state.
    EXPECT_EQ(States(model), (std::vector<S>{S::Owned, S::Locked, S::Equipped}));
    EXPECT_EQ(model.GetActiveSkinData(Hat).Rarity(), Premium);

    store->SetString(SkinShopModel::ShopStateKey, "{not json");
    // A new model is needed here, since the first one already carries the states loaded above.
    SkinShopModel fresh(*storage, settings);
    fresh.LoadState();
    EXPECT_EQ(States(fresh), (std::vector<S>{S::Locked, S::Locked, S::Unlocked}));
}

}  // namespace
}  // namespace Game::test::skinshop
