/*
 * Checks how character states are saved, loaded, locked and handed out as prizes. The tests build
 * settings from plain lists of unlock types, put a model on the fixture's storage, and compare the
 * resulting states or the stored text. Reloading is played by a second model on the same storage,
 * which starts from the constructor's state until LoadState is called. The later tests add fake
 * features and check two groupings of the locked characters: one way to win for each, and the
 * prize lists kept by feature name.
 */
#include "game/features/characters/CharacterSkinProvider.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/CharactersService.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gtest/gtest.h>

namespace Game::test::characters {
namespace {

using U = CharacterSkinUnlockType;
using S = CharacterSkinState;

// Stands in for a running or switched-off feature. The tests hand its list to the service or
// provider as well, and the name is what ties it to an unlock type, as "Words" does to U::Words.
struct FakeFeature : BaseFeatureService {
    FakeFeature(List& list, std::string name, bool active) : BaseFeatureService(list), name(std::move(name)), active(active) {}
    std::string GetFeatureName() const override { return name; }
    bool IsActive() const override { return active; }
    std::string name;
    bool active;
};

// Makes one character per inner list, so the position in the argument is the character's index.
// The order inside an inner list matters, since the service takes the first way to win that is
// present.
CharactersSettings SettingsOf(std::vector<std::vector<U>> unlocks) {
    CharactersSettings settings;
    for (size_t i = 0; i < unlocks.size(); ++i) {
        CharacterSkinData data;
        data._name = "Hero" + std::to_string(i);
        data.UnlockTypes = unlocks[i];
        settings.Skins.push_back(data);
    }
    return settings;
}

class CharactersModelTest : public StoreFixture {
protected:
    std::vector<S> States(const CharactersModel& model) const {
        std::vector<S> out;
        for (const auto& record : model.Skins()) out.push_back(record.GetState());
        return out;
    }
    // A missing key reads as empty text, so a comparison fails normally instead of on an empty
    // optional.
    std::string Stored() { return store->GetString(CharactersModel::kKey).value_or(""); }
};

TEST_F(CharactersModelTest, AFreshModelWearsTheFirstCharacterAndSavesTheAgreedText) {
    CharactersSettings settings = SettingsOf({{U::Ads}, {U::Ads}});
    CharactersModel model(settings, *storage);
    EXPECT_EQ(States(model), (std::vector<S>{S::Applied, S::Locked}));
    model.SaveState();
    // The exact text is pinned because other saves must stay readable: here 2 stands for Applied
    // and 1 for Locked. The old "_skinStates" list is still written, but empty.
    EXPECT_EQ(Stored(), R"({"_skinStates":[],"_skins":[{"Index":0,"AdsCounter":0,"State":2},{"Index":1,"AdsCounter":0,"State":1}],"ActiveSkinIndex":0})");
}

TEST_F(CharactersModelTest, LoadingReadsOldAndNewSavesAndSkipsUnknownCharacters) {
    CharactersSettings settings = SettingsOf({{U::Ads}, {U::Ads}, {U::Ads}, {U::Ads}});
    struct Case {
        const char* text;
        std::vector<S> states;
        int active;
    };
    for (const Case& c : {
             // The old form holds bare states by position, 0 for Unlocked and 2 for Applied. It
             // names two of the four characters, so 2 and 3 stay locked. In the next case index 9
             // has no character and is dropped, while 0 is not mentioned and keeps the Applied it
             // got at construction. A "_skins" of the wrong type leaves the fresh state.
             Case{R"({"_skinStates":[0,2],"ActiveSkinIndex":1})", {S::Unlocked, S::Applied, S::Locked, S::Locked}, 1},
             Case{R"({"_skinStates":[],"_skins":[{"Index":3,"AdsCounter":2,"State":2},{"Index":9,"AdsCounter":5,"State":0}],"ActiveSkinIndex":3})",
                  {S::Applied, S::Locked, S::Locked, S::Applied}, 3},
             Case{R"({"_skins":"broken"})", {S::Applied, S::Locked, S::Locked, S::Locked}, 0},
         }) {
        // The raw text goes straight into the store, because SaveState would write the current
        // form and could not produce the old or broken ones.
        store->SetString(CharactersModel::kKey, c.text);
        CharactersModel model(settings, *storage);
        model.LoadState();
        EXPECT_EQ(States(model), c.states) << c.text;
        EXPECT_EQ(model.ActiveSkinIndex(), c.active) << c.text;
    }
}

TEST_F(CharactersModelTest, TheIntroductionsUnlocksNeverReachStorage) {
    CharactersSettings settings = SettingsOf({{U::Ads}, {U::Ads}, {U::Ads}, {U::Ads}});
    CharactersModel model(settings, *storage);
    model.UnlockAllSkins();
    EXPECT_EQ(States(model), (std::vector<S>{S::Applied, S::Unlocked, S::Unlocked, S::Unlocked}));
    model.SetActiveSkinIndex(2);  // chosen in the introduction: saved at once, while the others are open

    CharactersModel reloaded(settings, *storage);
    reloaded.LoadState();
    // Character 0 was worn until 2 was chosen, so it is saved as owned. Characters 1 and 3 were
    // open in memory at the moment of saving, yet come back locked.
    EXPECT_EQ(States(reloaded), (std::vector<S>{S::Unlocked, S::Locked, S::Applied, S::Locked}))
        << "quitting mid-introduction gives away only what was chosen";

    // This locks whatever is not worn, including character 0, which the save above holds as
    // unlocked.
    model.LockNotAppliedSkins();
    EXPECT_EQ(States(model), (std::vector<S>{S::Locked, S::Locked, S::Applied, S::Locked}));
}

TEST_F(CharactersModelTest, ProviderListsEachLockedCharacterUnderItsFirstPresentFeature) {
    // 1: videos first, words second; 2: a tournament nobody runs; 3 and 4: words; 5: missions, switched off.
    CharactersSettings settings =
        SettingsOf({{U::Ads}, {U::Ads, U::Words}, {U::Tournament}, {U::Words}, {U::Words, U::Ads}, {U::Missions}});
    CharactersModel model(settings, *storage);
    BaseFeatureService::List services;
    FakeFeature words(services, "Words", true), missions(services, "Missions", false);
    CharactersService service(services, model, settings);

    using L = CharacterSkinLockedState;
    // Character 0 is worn and so is absent. Character 2 falls back to videos because no service
    // stands for its tournament. Character 5 does have a service, but an inactive one, which gives
    // DisabledFeature and not the fallback.
    EXPECT_EQ(service.GetLockedSkinsByState(),
              (std::map<int, L>{{1, L::Ads}, {2, L::Ads}, {3, L::Feature}, {4, L::Feature}, {5, L::DisabledFeature}}));
    EXPECT_EQ(service.GetFeatureName(4), "Words");
}

class ProviderTest : public StoreFixture {};

TEST_F(ProviderTest, AClaimedPrizeIsWornSavedAndNeverOfferedAgain) {
    Zelmo::MvcContainer::ResetCrossContext();
    CharactersSettings settings = SettingsOf({{U::Ads}, {U::Ads, U::Words}, {U::Tournament}, {U::Words}});
    CharactersModel model(settings, *storage);
    BaseFeatureService::List services;
    FakeFeature words(services, "Words", true);
    CharacterSkinProvider provider(settings, services, model);

    provider.Initialize();
    provider.Initialize();  // a second introduction in one run: the same lists
    // Character 1 is listed here although videos come first in its unlocks, where
    // CharactersService would put it under Ads. A second Initialize that appended would give 1, 3,
    // 1, 3.
    EXPECT_EQ(provider.Lists().at("Words"), (std::vector<int>{1, 3}));
    EXPECT_FALSE(provider.HasAvailableSkins("Tournament"));

    // The claim takes the front of the list, so 1 goes and 3 remains.
    provider.ClaimSkin("Words");
    EXPECT_EQ(model.ActiveSkinIndex(), 1);
    EXPECT_EQ(model.Skins()[0].GetState(), S::Unlocked);
    EXPECT_EQ(model.Skins()[1].GetState(), S::Applied);
    // Looking for one entry keeps the check independent of how the other characters are saved.
    EXPECT_NE(store->GetString(CharactersModel::kKey).value_or("").find(R"({"Index":1,"AdsCounter":0,"State":2})"), std::string::npos);
    EXPECT_EQ(provider.Lists().at("Words"), (std::vector<int>{3}));

    model.SetActiveSkinIndex(3);  // bought another way: gone from the list too
    EXPECT_FALSE(provider.HasAvailableSkins("Words"));
    CharacterFakeSkinProvider fake;
    EXPECT_FALSE(fake.HasAvailableSkins("Words"));
}

}  // namespace
}  // namespace Game::test::characters
