#include "game/features/skinshop/CharacterHatsController.h"
#include "game/features/skinshop/SkinShopButtonController.h"
#include "game/features/skinshop/SkinShopLayout.h"
#include "game/features/skinshop/SkinShopPopupController.h"
#include "game/features/skinshop/SkinShopStateController.h"
#include "game/features/skinshop/SkinUnlockPopupController.h"
#include "game/features/skinshop/SkinUnlockPopupView.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "engine/ui/UiLayer.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/sprites/LoadableSpritesController.h"
#include "tests/game/features/skinshop/HatAssets.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinshop {
namespace {

/// Hat p costs 100 x (p + 1); purchases need more gems than the price.
struct Prices : ISkinShopEconomyService {
    explicit Prices(PlayerStateData& player) : player(player) {}
    // The index is the hat's position in the shop's list and not its index in the bundle. Premium
    // 10 stands at position 11 and so costs 100 * 12 = 1200.
    int64_t GetSkinPrice(int index) override { return 100 * (index + 1); }
    int64_t GetEarnAmount() override { return 50; }
    bool IsVideoAvailable() override { return videos; }
    bool IsPurchaseAvailable(SkinType, int64_t price) override { return player.GemsBalance > price; }
    // Held by reference, so a balance set by a test counts at the very next check.
    PlayerStateData& player;
    // Switched off by a test to withdraw the video offer.
    bool videos = true;
};

/// Writes down the hat events.
class HatJournal : public Zelmo::Controller {
public:
    explicit HatJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
        AddListener(SkinShopEvents::SkinChosen,
                    Zelmo::Callback<std::string>{this, [this](const std::string& name) { _journal.Add("SkinChosen " + name); }});
        AddListener(SkinShopEvents::NewSkinCollected, Zelmo::Callback<>{this, [this] { _journal.Add("NewSkinCollected"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Two locked Common hats (the first always worn) and eleven on sale: two panels of cards.
struct SkinShopPopupTest : popups::PopupsFixture {
    // The order matters: the picture source, the settings, the hats and the prices must exist
    // before Start, because the callbacks given to it bind them or build views from them.
    void SetUp() override {
        PopupsFixture::SetUp();
        ResourceProvider::Install(&pictures);
        settings = SettingsOf(2, 11, /*commonAlwaysEquipped*/ true);
        hats = std::make_unique<SkinShopModel>(*storage, settings);
        prices = std::make_unique<Prices>(*model);
        // The first callback builds the scene objects and the second binds the controllers.
        // BindFromHierarchy needs the views to be in the scene by the time it looks for them.
        Start(
            [this](qv::GameObject& root) {
                popup = &BuildSkinShopPopupView(*scene, &root, *sprites, settings.SkinsCount(SkinType::Hat));
                unlock = &BuildSkinUnlockPopupView(*scene, &root, &root, *sprites, &stage);
                auto& hud = UiKit::MakeCanvas(*scene, "Hud", qv::ui::UiLayer::HeadsUp, &root);
                button = &BuildSkinShopButtonView(hud.Owner(), *sprites);
                // Two separate pictures of the character, so a test can tell that a change of hat
                // reaches more than one view.
                for (const char* card : {"CardA", "CardB"}) {
                    auto& picture = root.CreateChild(card).CreateChild("Hat").AddComponent<qv::ui::Image>();
                    picture.Owner().Parent()->AddComponent<WornHatView>().SetImage(&picture);
                }
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance(*hats);
                c.BindInstance<ISkinShopEconomyService, Prices>(*prices);
                c.Bind<SkinShopService>();
                c.Bind<LoadableSpriteViewsList>();
                c.BindController<LoadableSpritesController>();
                c.BindController<HatJournal>();
                c.BindController<CtaButtonController>().AsMultiply();
                c.BindFromHierarchy<SkinShopPopupView>();
                c.BindFromHierarchy<SkinShopButtonView>();
                c.BindFromHierarchy<SkinUnlockPopupView>();
                c.BindFromHierarchy<SkinPopupSceneView>();
                c.BindController<SkinShopStateController>();
                c.BindListFromHierarchy<WornHatView>();
                c.BindController<CharacterHatsController>();
                c.BindController<SkinShopButtonController>();
                c.BindController<SkinShopPopupController>().NonLazy();
                c.BindController<SkinUnlockPopupController>().NonLazy();
                // These names are the ones the tests pass to ShowPopup and FindPopup.
                popupsData.RegisterPopup<SkinShopPopupController>("SkinShop");
                popupsData.RegisterPopup<SkinUnlockPopupController>("SkinUnlock");
            });
        // Sent last, when the listeners are in place. After it the tests expect the always worn
        // Common 0 to be on.
        eventJournal->DispatchEvent(GameEvents::PlayerStateLoaded);
    }
    // The context is taken down while the picture source is still installed. The source is cleared
    // afterwards because it points at a member of this fixture, which is about to be destroyed.
    void TearDown() override {
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    // The ticks give the popup time to open before a test reads or taps its cards.
    void Show() {
        popups->ShowPopup("SkinShop");
        Ticks(40);
    }
    // Takes a position in the shop's list, which changes with the states. A hat's index within its
    // bundle is what Premium takes.
    SkinShopItemView& Card(int position) { return *popup->Page(0)->Item(position); }
    SkinData& Premium(int index) { return hats->GetSkinData(SkinType::Hat, SkinRarity::Premium, index); }
    std::vector<std::string> Entries(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.starts_with(prefix)) out.push_back(e);
        return out;
    }
    // Loads a separate model from the storage, so the answer is what was really saved and not what
    // the running model holds in memory.
    SkinState SavedState(SkinRarity rarity, int index) {
        SkinShopModel saved(*storage, settings);
        saved.LoadState();
        return saved.GetSkinState(SkinType::Hat, rarity, index);
    }

    HatAssets pictures;
    SkinShopSettings settings;
    std::unique_ptr<SkinShopModel> hats;
    std::unique_ptr<Prices> prices;
    SkinShopPopupView* popup = nullptr;
    SkinUnlockPopupView* unlock = nullptr;
    SkinPopupSceneView* stage = nullptr;
    SkinShopButtonView* button = nullptr;
};

TEST_F(SkinShopPopupTest, TheCharactersPicturesWearTheWornHat) {
    auto shown = [this] {
        int count = 0;
        for (WornHatView* view : contextObject->GetComponentsInChildren<WornHatView>(true)) count += view->IsShown() ? 1 : 0;
        return count;
    };
    Ticks(2);
    EXPECT_EQ(shown(), 2) << "the always-worn hat, after loading";
    // Remembered before the hat is changed, because the test later checks that this very picture
    // was released.
    SpriteReference* first = hats->GetActiveSkinData(SkinType::Hat).SpriteReference();
    ASSERT_TRUE(first && first->IsLoaded());
    // The model is changed directly, so the test has to send SkinChanged itself for the pictures
    // to follow.
    hats->SetActiveSkin(Premium(0));
    eventJournal->DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
    Ticks(2);
    EXPECT_EQ(shown(), 2);
    // Only the worn hat's picture stays loaded: one a player took off is not kept for the rest of the game.
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(Premium(0).SpriteReference()->IsLoaded());
    hats->ResetActiveSkin(SkinType::Hat);
    eventJournal->DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);
    Ticks(2);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(Premium(0).SpriteReference()->IsLoaded());
}

TEST_F(SkinShopPopupTest, TheAlwaysWornHatIsOnAfterLoadingAndTheListPutsHatsOnSaleFirst) {
    EXPECT_EQ(hats->GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Equipped);
    EXPECT_TRUE(Entries("NewSkinCollected").empty()) << "the plain look is nobody's new hat";
    Show();
    // Worn Common 0, then the eleven on sale, then locked Common 1.
    auto* controller = dynamic_cast<SkinShopPopupController*>(dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("SkinShop"));
    const std::vector<SkinData*> list = controller->GetSkins();
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list.front()->Rarity(), SkinRarity::Common);
    EXPECT_EQ(list[1]->Rarity(), SkinRarity::Premium);
    EXPECT_EQ(list.back()->State, SkinState::Locked);
    EXPECT_TRUE(Card(0).IsCheckShown());
    EXPECT_TRUE(Card(12).IsLockShown());
    EXPECT_FALSE(Card(12).IsEnabled());
    // The last hat on sale stands at position 11: the second panel, its dot lit.
    EXPECT_EQ(popup->Page(0)->Scroll()->TargetPanel, 1);
}

TEST_F(SkinShopPopupTest, AGemPurchaseChecksTheBalanceWhenItIsPaid) {
    // The shop opens on the second panel; position 11 (Premium 10) costs 1200.
    model->GemsBalance = 1250;
    Show();
    ASSERT_TRUE(Card(11).IsEnabled());
    // No GemsBalanceUpdated is sent, so the card is still enabled from the time of 1250 gems and
    // the tap gets through. The purchase itself has to compare 1150 with the price of 1200 and
    // refuse.
    model->GemsBalance = 1150;  // spent elsewhere, no refill yet
    Tap(*Card(11).Button());
    EXPECT_EQ(model->GemsBalance, 1150);
    EXPECT_EQ(Premium(10).State, SkinState::Unlocked);
    EXPECT_FALSE(Card(11).IsEnabled()) << "the cards are drawn again with the balance now";

    model->GemsBalance = 1200;  // equal to the price: not enough
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    Tap(*Card(11).Button());
    EXPECT_EQ(Premium(10).State, SkinState::Unlocked);

    // One gem above the price is the smallest balance that buys: 1201 - 1200 leaves 1.
    model->GemsBalance = 1201;
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    Tap(*Card(11).Button());
    EXPECT_EQ(model->GemsBalance, 1);
    EXPECT_EQ(Premium(10).State, SkinState::Equipped);
    EXPECT_EQ(SavedState(SkinRarity::Premium, 10), SkinState::Equipped) << "saved on SkinChanged";
    EXPECT_EQ(Entries("NewSkinCollected").size(), 1u);
}

TEST_F(SkinShopPopupTest, TheLastHatOnSaleGoesForAVideoReportedOncePerShowing) {
    SkinData& gift = hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 1);
    hats->SetSkinUnlocked(gift);  // index 1, and list position 1: after the worn Common 0
    // Far more than the price, so a video offer on the card cannot be explained by a lack of gems.
    model->GemsBalance = 10000;
    Show();
    popup->Page(0)->ScrollTo(0);
    Ticks(60);
    // Makes the open shop draw its cards again. The single entry expected below shows that a
    // redraw does not report the video button a second time.
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    EXPECT_EQ(Entries("RewardedButtonShowed"), (std::vector<std::string>{"RewardedButtonShowed C1"}));
    EXPECT_TRUE(Card(1).IsVideoShown());
    EXPECT_FALSE(Card(1).IsPriceShown());
    Tap(*Card(1).Button());
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests.back().placement, "C1");
    // A video that was not watched to a reward leaves the hat on sale. The same request is then
    // answered with true, without another tap.
    videos.Answer(false);
    EXPECT_EQ(gift.State, SkinState::Unlocked);
    videos.Answer(true);
    EXPECT_EQ(gift.State, SkinState::Equipped);
    EXPECT_EQ(model->GemsBalance, 10000) << "bought for the video, though the gems would do";

    prices->videos = false;  // no videos for this player: a price instead
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    // The hat is worn by now, and a worn card shows neither a video mark nor a price. Putting it
    // back on sale also takes it off, so the next redraw has to choose between the two.
    hats->SetSkinUnlocked(gift);
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    EXPECT_FALSE(Card(1).IsVideoShown());
    EXPECT_TRUE(Card(1).IsPriceShown());
}

TEST_F(SkinShopPopupTest, TheAlwaysWornHatStaysOnAndOtherWornHatsComeOff) {
    Show();
    // The shop opens on the panel of the last hat on sale, so the first panel has to be brought
    // back before its cards are tapped.
    popup->Page(0)->ScrollTo(0);
    Ticks(60);
    Tap(*Card(0).Button());
    // Tapping the always worn hat reports a choice but changes nothing, hence no SkinChanged. It
    // is reported as DefaultHat and not under its own name, C0.
    EXPECT_EQ(Entries("SkinChosen"), (std::vector<std::string>{"SkinChosen DefaultHat"}));
    EXPECT_TRUE(Entries("SkinChanged").empty());
    EXPECT_EQ(hats->GetActiveSkinIndex(SkinType::Hat), 0);

    // Premium 0 follows the worn Common 0 in the list and is therefore the card at position 1. The
    // event redraws the card as owned before it is tapped.
    hats->SetSkinOwned(SkinType::Hat, SkinRarity::Premium, 0);
    eventJournal->DispatchEvent(GameEvents::GemsBalanceUpdated);
    Tap(*Card(1).Button());  // owned: put on
    EXPECT_EQ(&hats->GetActiveSkinData(SkinType::Hat), &Premium(0));
    Tap(*Card(1).Button());  // worn: taken off
    // Taking the hat off leaves none worn: the always worn Common 0 is not put back, although the
    // choice is reported as DefaultHat.
    EXPECT_FALSE(hats->HasActiveSkin(SkinType::Hat));
    EXPECT_EQ(Entries("SkinChosen"), (std::vector<std::string>{"SkinChosen DefaultHat", "SkinChosen P0", "SkinChosen DefaultHat"}));
    // One change for putting Premium 0 on and one for taking it off; the first tap on Common 0
    // added none.
    EXPECT_EQ(Entries("SkinChanged").size(), 2u);
}

TEST_F(SkinShopPopupTest, TheShopButtonShowsFromTheSecondLevelAndCountsHatsOnSale) {
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    EXPECT_FALSE(button->IsVisible()) << "level 0";
    // Raising the number alone does not show the button; the Loaded event that follows makes it
    // look at the level again.
    model->IncreaseLevelNumber();
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    EXPECT_TRUE(button->IsVisible());
    // The eleven Premium hats. The worn Common 0 and the locked Common 1 are not counted.
    EXPECT_EQ(button->IndicatorText(), "11");
    Tap(*button->Owner().GetComponentInChildren<SimpleButton>());
    Ticks(40);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

TEST_F(SkinShopPopupTest, TheUnlockPopupPutsTheHatOnSaleAndWearsItOnlyWhenAccepted) {
    SkinData& gift = hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 1);
    popups->ShowPopup("SkinUnlock", SkinUnlockPopupData{&gift, true});
    Ticks(30);
    // Showing the popup is enough to move the hat from Locked to Unlocked; no button has been
    // tapped yet.
    EXPECT_EQ(gift.State, SkinState::Unlocked);
    EXPECT_EQ(hats->LastUnlockedSkinIndex(), 1);
    // The hat's own model turns on the stage, drawn by the stage's camera.
    ASSERT_TRUE(stage->Owner().ActiveInHierarchy());
    EXPECT_TRUE(stage->SkinCamera()->Enabled());
    ASSERT_EQ(stage->Container()->ChildCount(), 1u);
    EXPECT_TRUE(stage->Container()->Child(0).Name().ends_with(gift.PrefabReference()->AssetName()));
    // Two readings of the turn about the vertical axis, ten ticks apart, must differ. That shows
    // the model keeps turning while the popup is open.
    const qv::Quat facing = stage->Container()->LocalRotation();
    Ticks(10);
    EXPECT_GT(std::abs(qv::QuatToEuler(stage->Container()->LocalRotation()).y - qv::QuatToEuler(facing).y), 1.0f);
    SimpleButton* later = nullptr;
    // The button is picked out by the name of its object, so renaming that object in the layout
    // breaks this lookup.
    for (SimpleButton* b : unlock->Owner().GetComponentsInChildren<SimpleButton>())
        if (b->Owner().Name() == "Later") later = b;
    ASSERT_NE(later, nullptr);
    Tap(*later);
    Ticks(5);
    EXPECT_EQ(gift.State, SkinState::Unlocked);
    EXPECT_EQ(SavedState(SkinRarity::Common, 1), SkinState::Unlocked) << "saved on SkinUnlocked";
    EXPECT_TRUE(Entries("NewSkinCollected").empty());
    EXPECT_FALSE(stage->Owner().ActiveSelf());
    EXPECT_FALSE(stage->SkinCamera()->Enabled());
    EXPECT_EQ(stage->Container()->ChildCount(), 0u) << "the copy goes with the popup";

    // The hat is already on sale this time, so the second showing covers accepting a hat that was
    // put off before.
    popups->ShowPopup("SkinUnlock", SkinUnlockPopupData{&gift, true});
    Ticks(30);
    Tap(unlock->GetCtaButton());  // free: no video
    Ticks(5);
    EXPECT_TRUE(videos.requests.empty());
    EXPECT_EQ(gift.State, SkinState::Equipped);
    // Neither showing raised the event by itself. The one entry comes from accepting the hat.
    EXPECT_EQ(Entries("NewSkinCollected").size(), 1u);
    EXPECT_EQ(SavedState(SkinRarity::Common, 1), SkinState::Equipped);
}

}  // namespace
}  // namespace Game::test::skinshop
