/*
 * Follows the worn hat from the shop model to the character and checks it by the objects under two
 * anchors. A test changes the model or picks up a hat, dispatches the matching event and ticks;
 * the hat is then loaded, built under the current anchor, and its hair asked for. HatAssets counts
 * the builds, and the journal keeps the order of hair changes and pick-ups. The fixture announces
 * the first anchor itself, so a test starts with a character in place.
 */
#include "game/features/skinshop/HeroSkinController.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"
#include "tests/game/features/skinshop/HatAssets.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinshop {
namespace {

/// Writes down the hair asked for and the hats picked up.
class HairJournal : public Zelmo::Controller {
public:
    explicit HairJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        // Writes the style by its name, so full hair gives "Hair Full"; Entries later picks these
        // lines out by their prefix.
        AddListener(CharactersEvents::HairStyleChanged, Zelmo::Callback<SkinHairStyle>{this, [this](SkinHairStyle style) {
                        _journal.Add("Hair " + std::string(qv::EnumName(style)));
                    }});
        AddListener(GameEvents::HatCollected, Zelmo::Callback<>{this, [this] { _journal.Add("HatCollected"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Premium 1 wears Full hair, Common 0 Cropped; Premium 0's hat cannot load.
struct HeroSkinControllerTest : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        ResourceProvider::Install(&assets);
        settings = SettingsOf(2, 2);
        // The provider answers a path that contains Missing with a finished request without an
        // asset, which is how a failed load looks to the caller. The path is changed before the
        // model is made from these settings.
        settings.Bundles[1].Items[0].PrefabReference.m_AssetPath = "Assets/Resources/models/hats/Missing.glb";
        hats = std::make_unique<SkinShopModel>(*storage, settings);
        heroSkin.EquipHighlightValue = 0.6f;
        heroSkin.EquipHighlightDuration = 0.2f;
        Start(
            [this](qv::GameObject& root) {
                // Two bodies allow a switch of character. The anchors are stored from inside this
                // callback because the root they hang under is handed out here.
                anchorA = &root.CreateChild("BodyA").CreateChild("HatAnchor");
                anchorB = &root.CreateChild("BodyB").CreateChild("HatAnchor");
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance(*hats);
                c.BindInstance(heroSkin);
                c.Bind<SkinShopService>();
                c.BindController<HairJournal>();
                c.BindController<HeroSkinController>();
            });
        // Sent after Start, when the controller has been bound and can hear it. Without an anchor
        // a hat would have to wait, as the last test shows.
        eventJournal->DispatchEvent(CharactersEvents::CharacterSet, anchorA);
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    /// The hat under an anchor, or null.
    qv::GameObject* HatOn(qv::GameObject* anchor) {
        // Destroyed children are passed over, because a hat that was taken off may still hang
        // under the anchor for a while.
        for (size_t i = 0; i < anchor->ChildCount(); ++i)
            if (!anchor->Child(i).IsDestroyed()) return &anchor->Child(i);
        return nullptr;
    }
    // Leaves out whatever else is written to the shared journal, so the lists compared in the
    // tests hold hair and pick-ups in their order.
    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.starts_with("Hair") || e == "HatCollected") out.push_back(e);
        return out;
    }
    // Hats are named after the path the provider was asked for, so these strings serve both as
    // object names and as keys of builds.
    const std::string kP1 = "models/hats/P1";
    const std::string kC0 = "models/hats/C0";

    HatAssets assets;
    SkinShopSettings settings;
    HeroSkinSettings heroSkin;
    std::unique_ptr<SkinShopModel> hats;
    qv::GameObject* anchorA = nullptr;
    qv::GameObject* anchorB = nullptr;
};

TEST_F(HeroSkinControllerTest, TheWornHatSitsOnTheAnchorOverItsHairAndComesOffWithIt) {
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Premium, 1);
    eventJournal->DispatchEvent(SkinShopEvents::SkinShopLoaded);
    Ticks(3);
    ASSERT_NE(HatOn(anchorA), nullptr);
    EXPECT_EQ(HatOn(anchorA)->Name(), kP1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Hair Full"}));

    hats->ResetActiveSkin(SkinType::Hat);
    eventJournal->DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
    Ticks(2);
    EXPECT_EQ(HatOn(anchorA), nullptr);
    // The second Hair Full comes from taking the hat off. It has the same value as the hair of
    // Premium 1, so the number of entries is what shows it.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Hair Full", "Hair Full"}));
}

TEST_F(HeroSkinControllerTest, AHatPickedUpIsWornForTheLevelAndTheWornOneComesBackAtTheNext) {
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Premium, 1);
    eventJournal->DispatchEvent(SkinShopEvents::SkinShopLoaded);
    Ticks(3);
    // Points at the model's own entry for the hat. The entry is Locked and must stay so, although
    // the hat is worn for a while.
    const SkinData* teased = &hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 0);
    // A new level and a restart must both end the loan of the hat. The second round also shows
    // that the first has left nothing behind.
    for (const auto* reset : {&LevelEvents::Loaded, &LevelEvents::Restart}) {
        eventJournal->DispatchEvent(SkinTeasingEvents::SkinCollected, teased);
        Ticks(3);
        ASSERT_NE(HatOn(anchorA), nullptr);
        EXPECT_EQ(HatOn(anchorA)->Name(), kC0);
        EXPECT_EQ(hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 0).State, SkinState::Locked) << "the catalogue is not changed";
        eventJournal->DispatchEvent(*reset);
        Ticks(3);
        // Premium 1 comes back although no one set it again: the pick-up has not touched the
        // active skin in the model.
        EXPECT_EQ(HatOn(anchorA)->Name(), kP1);
    }
    // A loaded hat goes on at once, so its hair is asked for before the pick-up is reported.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Hair Full", "Hair Cropped", "HatCollected", "Hair Full", "Hair Cropped",
                                                   "HatCollected", "Hair Full"}));
    // With no hat picked up, a new level leaves the hat alone.
    const int builds = assets.builds[kP1];
    // The builds are compared and not the name, since a needless rebuild would put a hat of the
    // same name in its place.
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(3);
    EXPECT_EQ(assets.builds[kP1], builds);
}

TEST_F(HeroSkinControllerTest, ACharacterSwitchCarriesTheHatOverWithoutBuildingItAgain) {
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Premium, 1);
    eventJournal->DispatchEvent(SkinShopEvents::SkinShopLoaded);
    Ticks(3);
    // Kept to recognise this very object later; a hat built anew would have the same name.
    qv::GameObject* hat = HatOn(anchorA);
    ASSERT_NE(hat, nullptr);
    // An offset set by hand shows whether the move to the other anchor keeps the local position.
    hat->SetLocalPosition({0, 0.1f, 0});
    eventJournal->DispatchEvent(CharactersEvents::CharacterSet, anchorB);
    // One tick is enough, because the hat is already built and nothing has to load.
    Ticks(1);
    EXPECT_EQ(HatOn(anchorB), hat);
    EXPECT_EQ(HatOn(anchorA), nullptr);
    EXPECT_EQ(hat->LocalPosition(), (qv::Vec3{0, 0.1f, 0}));
    EXPECT_EQ(assets.builds[kP1], 1);
}

TEST_F(HeroSkinControllerTest, AHatThatCannotLoadLeavesTheCharacterBareAndTheHairAsItWas) {
    std::vector<std::string> errors;
    // The sink holds a reference to errors, so it must be removed before the vector goes out of
    // scope. Each line arrives as a view and is copied to outlast the call.
    const int sink = qv::Log::AddSink([&errors](qv::LogLevel level, std::string_view line) {
        if (level == qv::LogLevel::Error) errors.emplace_back(line);
    });
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Premium, 0);
    eventJournal->DispatchEvent(SkinShopEvents::SkinShopLoaded);
    Ticks(3);
    qv::Log::RemoveSink(sink);
    EXPECT_EQ(HatOn(anchorA), nullptr);
    // With no hat to put on, there must be no request for hair either.
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("Skin is not loaded: Missing") != std::string::npos; }));
}

}  // namespace
}  // namespace Game::test::skinshop

namespace Game::test::skinshop {
namespace {

TEST_F(HeroSkinControllerTest, AHatAskedForBeforeAnyBodyWaitsForTheCharactersAnchor) {
    // Takes back the anchor that SetUp announced. The cast gives the null the pointer type of the
    // event's argument, which a bare nullptr does not have.
    eventJournal->DispatchEvent(CharactersEvents::CharacterSet, static_cast<qv::GameObject*>(nullptr));
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Premium, 1);
    eventJournal->DispatchEvent(SkinShopEvents::SkinShopLoaded);
    // The hat has time to load but nowhere to go, and it must not fall back to the earlier anchor.
    Ticks(3);
    EXPECT_EQ(HatOn(anchorA), nullptr);
    // No shop event is repeated here, so the new anchor alone must bring the waiting hat.
    eventJournal->DispatchEvent(CharactersEvents::CharacterSet, anchorB);
    Ticks(2);
    ASSERT_NE(HatOn(anchorB), nullptr);
    EXPECT_EQ(HatOn(anchorB)->Name(), kP1);
}

}  // namespace
}  // namespace Game::test::skinshop
