/*
 * Follows the limited offer from its opening at a level, through its countdown, to a purchase that
 * grants gems, hats and a monster. The real service, controller and popup run against a store that
 * answers only when the test calls Succeed or Fail, so the tests can put a delay, a level restart
 * or a new start of the game between request and answer. Make starts the game again on the same
 * save with a new store object, which shows what of the offer and the purchase is persisted. The
 * journal keeps events and popups in the order they occur, as the hand-over after a purchase
 * depends on that order.
 */
#include "game/features/limitedoffer/LimitedOfferController.h"
#include "game/features/limitedoffer/LimitedOfferLayout.h"
#include "game/features/limitedoffer/LimitedOfferPopupController.h"
#include "game/features/limitedoffer/LimitedOfferService.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/events/LimitedOfferEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MultiplierService.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::limitedoffer {
namespace {

using T = MonsterType;

// Hands back a finished request with a small plain image, so the popup's pictures need no files
// and are ready as soon as they are asked for.
struct Pictures : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
};

struct PlainLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    // The list is moved into a static coroutine that holds it by value, so it outlives this call
    // while the loads are awaited in turn.
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// A store the test answers: purchases wait until Succeed or Fail.
struct FakeStore : IIAPService {
    void Initialize(const std::vector<IAPProductData>&) override {}
    // Records the request and nothing else. As no answer is sent from here, code that expects a
    // result before this call returns would not work in these tests.
    void BuyProduct(IAPType type) override { bought.push_back(type); }
    void RestorePurchases() override {}
    double GetPrice(IAPType) const override { return 2.99; }
    std::string GetCurrency(IAPType) const override { return "USD"; }
    std::optional<std::string> GetFullPrice(IAPType) const override { return std::string("2.99 USD"); }
    const IAPProductData* GetProduct(IAPType) const override { return nullptr; }
    bool HasProduct(IAPType) const override { return true; }
    bool IsInitialized() const override { return initialized; }
    // The answer names only the NoAds product, which is also sold outside the offer; the service
    // therefore has to remember for itself whether the offer asked for it.
    void Succeed() { PurchaseSuccess.Invoke(IAPType::NoAds); }
    void Fail() { PurchaseFailed.Invoke(IAPType::NoAds); }
    // Clearing this makes the store look not ready, which must hold the offer back without using
    // up its first showing.
    bool initialized = true;
    std::vector<IAPType> bought;
};

// Records the monster popup's data in the journal and stays open until the test calls Close, so
// what happens before and after that popup closes can be checked apart.
class UnlockStub : public Zelmo::BasePopupController<MonsterUnlockData> {
public:
    UnlockStub(Zelmo::testing::Journal& journal, LimitedOfferPopupView& view) : BasePopupController(view), _journal(journal) {}
    void Close() {
        HideInternal();
        // Sent after the popup has hidden itself. The level reload expected after a purchase waits
        // for this popup to close.
        OnHidden.Invoke(Type());
    }

protected:
    void OnPopupShown(MonsterUnlockData data) override {
        _journal.Add(std::string("Unlock ") + std::string(qv::EnumName(data.Type)) + (data.IsFree ? " free" : ""));
    }

private:
    Zelmo::testing::Journal& _journal;
};

// Writes each event it hears to the journal shared with UnlockStub, so events and the monster
// popup end up in one sequence that can be compared as a whole.
class OfferJournal : public Zelmo::Controller {
public:
    explicit OfferJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(LevelEvents::Load, {this, [this] { _journal.Add("Load"); }});
        AddListener(LimitedOfferEvents::Show, {this, [this] { _journal.Add("Show"); }});
        AddListener(LimitedOfferEvents::Hide, {this, [this] { _journal.Add("Hide"); }});
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Six monsters (Bat owned); two premium hats of four on sale; the offer gives 2 hats and the monster at
/// queue index 1 (Cat) for 10 x the base price, from level 2, for an hour.
struct LimitedOfferTest : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        ResourceProvider::Install(&pictures);
        // The time is manual, so ticks alone do not use up the offer: after the 40 ticks of
        // LoadLevel exactly 3600 seconds are still left.
        environment.clock = qv::WallClock::Manual(1'800'000'000);
        monstersSettings.FreeAmount = 1;
        monstersSettings.UnlockQueue = {T::Bat, T::Cat, T::Dog, T::Mole, T::Worm, T::Snake};
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {T::Bat};
        for (T type : monstersSettings.UnlockQueue) {
            MonsterSpriteData sprite;
            sprite.Type = type;
            sprite.LoadableSprite.m_AssetPath = "Assets/Resources/sprites/small_" + std::string(qv::EnumName(type)) + ".png";
            monstersSettings.SmallSpritesData.push_back(sprite);
        }
        offer.AvailableFromLevel = 2;
        offer.TimerInSeconds = 3600;
        offer.PopupHideDelay = 0.3f;
        offer.GemsRewardsMultiplier = 10;
        offer.MonsterIndex = 1;
        offer.HatsAmount = 2;
        offer.RewardsRoundingRule = {{0, 5}};
        // Type 0 and rarity 1 select the hats that the tests read back as Hat and Premium, so
        // Premium() has to follow if these numbers change.
        offer.SkinType = 0;
        offer.SkinRarity = 1;
        skinSettings = skinshop::SettingsOf(3, 4);
        Make();
    }
    /// A start of the game on the same save.
    void Make() {
        // The old context is destroyed before the store, models and services it was bound to are
        // replaced below, and the tick lets that destruction run.
        if (contextObject) {
            contextObject->Destroy();
            world.Tick();
            contextObject = nullptr;
        }
        popupsData = {};
        // A new run of the game has a store object of its own; it answers what the last run left unfinished.
        shopHolder = std::make_unique<FakeStore>();
        // The game model and monster state are loaded before MonstersService is built on them; all
        // of them read only what the last run committed.
        model = std::make_unique<GameModel>(*storage);
        model->LoadPlayerState();
        state = std::make_unique<MonstersStateModel>(*storage);
        state->LoadState();
        levels.Initialize();
        skins = std::make_unique<SkinShopModel>(*storage, skinSettings);
        skins->LoadState();
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        Start([this](qv::GameObject& root) { view = &BuildLimitedOfferPopupView(*scene, &root, *sprites, 2); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(offer);
                  c.BindInstance(upgradesSettings);
                  c.BindInstance(environment);
                  c.BindInstance(*storage);
                  c.BindInstance(*skins);
                  c.BindInstance(*monsters);
                  // Bound under its interface, so the service and popup cannot tell it from a real
                  // store, while the tests keep the concrete object in shopHolder to answer
                  // through.
                  c.BindInstance<IIAPService, FakeStore>(*shopHolder);
                  c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                  c.Bind<MultiplierService>();
                  c.Bind<UpgradesService>();
                  c.Bind<LimitedOfferService>();
                  c.Bind<LimitedOfferSkinProvider>();
                  c.Bind<LimitedOfferMonsterProvider>();
                  c.BindFromHierarchy<LimitedOfferPopupView>();
                  c.BindController<OfferJournal>();
                  c.BindController<LimitedOfferController>();
                  c.BindController<LimitedOfferPopupController>().NonLazy();
                  c.BindController<UnlockStub>().NonLazy();
                  popupsData.RegisterPopup<LimitedOfferPopupController>("LimitedOffer");
                  popupsData.RegisterPopup<UnlockStub>("MonsterUnlock");
              });
        // All four pointers below and the view refer to the context just started and are stale
        // after the next Make.
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        popup = dynamic_cast<LimitedOfferPopupController*>(manager.FindPopup("LimitedOffer"));
        unlock = dynamic_cast<UnlockStub*>(manager.FindPopup("MonsterUnlock"));
        service = &contextObject->GetComponent<Zelmo::testing::TestContext>()->GetInstance<LimitedOfferService>();
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        // The provider is global, so it is removed before the fixture's own Pictures object is
        // destroyed.
        ResourceProvider::Install(nullptr);
    }
    void LoadLevel(int number) {
        model->SetDebugLevel(number);
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        Ticks(40);
    }
    // Moves the clock first and then ticks, because the countdown notices the new time only when
    // the frame runs. A jump of any length costs just two frames.
    void Pass(double seconds) {
        environment.clock.Advance(seconds);
        Ticks(2);
    }
    // Walks the object tree under the popup for the first object of that name, and throws if there
    // is none, so a renamed button shows up as a clear failure.
    qv::Component& Button(std::string_view name) {
        std::vector<qv::GameObject*> open{&view->Owner()};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == name) return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no button " + std::string(name));
    }
    // Returns the states in list order, so position 0 is the premium hat that the offer grants
    // first.
    std::vector<SkinState> Premium() const {
        std::vector<SkinState> out;
        for (SkinData* skin : skins->GetSkinsData(SkinType::Hat, SkinRarity::Premium)) out.push_back(skin->State);
        return out;
    }
    /// What a fresh start would read back.
    int64_t SavedGems() { return storage->LoadData<PlayerStateData>(PlayerStateData::PlayerStateKey)->GemsBalance; }

    Pictures pictures;
    PlainLoader loader;
    std::unique_ptr<FakeStore> shopHolder = std::make_unique<FakeStore>();
    LimitedOfferSettings offer;
    UpgradesSettings upgradesSettings;
    SkinShopSettings skinSettings;
    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    // Built from the two settings objects above, which must therefore be declared before it.
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<SkinShopModel> skins;
    std::unique_ptr<MonstersService> monsters;
    LimitedOfferPopupView* view = nullptr;
    LimitedOfferPopupController* popup = nullptr;
    UnlockStub* unlock = nullptr;
    LimitedOfferService* service = nullptr;
};

TEST_F(LimitedOfferTest, ItOpensAtItsLevelAndItsCountdownIsSavedAndRunsOnAcrossAStart) {
    LoadLevel(1);
    EXPECT_FALSE(popup->IsPopupShown());
    shopHolder->initialized = false;
    LoadLevel(2);
    EXPECT_FALSE(popup->IsPopupShown()) << "the store is not ready";
    shopHolder->initialized = true;
    // Level 3 is past the offer's own level 2. The failed try with the store not ready did not
    // count as a showing, so the offer still comes here.
    LoadLevel(3);  // later, never shown: it comes now
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(view->PriceText(), "2.99 USD");
    EXPECT_EQ(service->GetOfferTimeoutSeconds(), 3600);
    EXPECT_TRUE(model->IsLimitedOfferShown());
    EXPECT_TRUE(store->HasKey(LimitedOfferService::EndDateTimeKey));
    Tap(Button("Close"));
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
    LoadLevel(4);  // shown once: later levels do not bring it by themselves
    EXPECT_FALSE(popup->IsPopupShown());

    Pass(600);
    Make();
    // 3600 - 600 = 3000: the end time is stored rather than the time left, so the countdown runs
    // on while the game is closed.
    EXPECT_EQ(service->GetOfferTimeoutSeconds(), 3000);
    LoadLevel(2);  // its own level brings it again while it lasts
    EXPECT_TRUE(popup->IsPopupShown());
}

TEST_F(LimitedOfferTest, TheCountdownRunningOutClosesItForGood) {
    LoadLevel(2);
    ASSERT_TRUE(popup->IsPopupShown());
    // One second short of the end the popup must still be up; two more make 3601, just past the
    // 3600 of TimerInSeconds.
    Pass(3599);
    EXPECT_TRUE(popup->IsPopupShown());
    Pass(2);
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
    // Running out closes the popup without granting anything, and even the offer's own level does
    // not bring it back.
    EXPECT_EQ(model->GemsBalance, 0);
    EXPECT_FALSE(service->IsOfferAvailable());
    LoadLevel(2);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(LimitedOfferTest, AnEndThatCannotBeReadMeansTheOfferIsOver) {
    // Planted before Make, so the service meets the bad text when it starts. An unreadable end
    // counts as past, where treating it as absent would start a new hour.
    store->SetString(LimitedOfferService::EndDateTimeKey, "not a date");
    store->Save();
    qv::LogCapture warnings(qv::LogLevel::Warning);
    Make();
    EXPECT_FALSE(service->IsOfferAvailable());
    EXPECT_LT(service->GetOfferTimeoutSeconds(), 0);
    LoadLevel(2);
    EXPECT_FALSE(popup->IsPopupShown());
    // Written again as an end long past, so later starts read it as over too.
    Make();
    EXPECT_FALSE(service->IsOfferAvailable());
}

TEST_F(LimitedOfferTest, WithoutEnoughHatsOrAMonsterLeftThereIsNoOffer) {
    EXPECT_TRUE(service->IsOfferAvailable());
    EXPECT_EQ(monsters->GetMonsterByIndex(1), T::Cat);
    EXPECT_EQ(service->GetRewardMonsterType(), T::Cat);
    // The monster at MonsterIndex comes first while it can still be given; once Cat is owned the
    // service looks for another one.
    monsters->SetMonsterState(T::Cat, MonsterProgressState::Owned);
    monsters->UnlockMonster(T::Mole);
    // Cat owned: the first not-owned monster, locked ones before unlocked ones.
    EXPECT_EQ(service->GetRewardMonsterType(), T::Dog);
    for (T type : {T::Dog, T::Mole, T::Worm, T::Snake}) monsters->SetMonsterState(type, MonsterProgressState::Owned);
    EXPECT_FALSE(service->IsOfferAvailable());

    // One monster is made available again first, so the next check fails because of the hats and
    // not the monsters.
    for (T type : {T::Dog}) monsters->SetMonsterState(type, MonsterProgressState::Locked);
    EXPECT_TRUE(service->IsOfferAvailable());
    // Three of the four premium hats become owned, which leaves 1 against HatsAmount of 2; the
    // bundle is offered whole or not at all.
    for (int i = 0; i < 3; ++i) skins->SetSkinOwned(SkinType::Hat, SkinRarity::Premium, i);
    EXPECT_FALSE(service->IsOfferAvailable()) << "one premium hat left, two offered";
}

TEST_F(LimitedOfferTest, APurchaseGrantsTheBundleOnceAndPresentsTheMonsterThenRebuildsTheLevel) {
    LoadLevel(2);
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(view->GemsText(), "+" + std::to_string(service->GetGemsRewards()));
    const int64_t gems = service->GetGemsRewards();
    ASSERT_GT(gems, 0);
    journal.entries.clear();
    Tap(Button("Buy"));
    // The second tap comes before any answer, so the button has to be disabled by the first tap
    // itself and not by the result.
    Tap(Button("Buy"));  // not interactable now: one purchase
    ASSERT_EQ(shopHolder->bought.size(), 1u);
    // Two hours pass on an offer of one hour. Closing it here would take it from a player who is
    // already paying.
    Pass(7200);  // the countdown stands still while the store answers
    EXPECT_TRUE(popup->IsPopupShown());

    shopHolder->Succeed();
    // Checked with no tick since the answer, so the grant and its save happen inside the callback
    // and do not depend on the popup's animation.
    EXPECT_EQ(model->GemsBalance, gems);
    EXPECT_EQ(SavedGems(), gems);
    // Both hats are granted but only the first is put on; the other two keep their state.
    EXPECT_EQ(Premium(), (std::vector<SkinState>{SkinState::Equipped, SkinState::Owned, SkinState::Unlocked, SkinState::Unlocked}));
    EXPECT_TRUE(monsters->IsMonsterOwned(T::Cat));
    // All of it saved: a fresh start reads it back.
    SkinShopModel savedSkins(*storage, skinSettings);
    savedSkins.LoadState();
    EXPECT_TRUE(savedSkins.GetSkinData(SkinType::Hat, SkinRarity::Premium, 1).IsOwned());
    MonstersStateModel savedState(*storage);
    savedState.LoadState();
    EXPECT_NE(store->GetString("MonstersState", "").find("\"State\":2"), std::string::npos);

    // Delivered again (a store that repeats itself): nothing more.
    shopHolder->Succeed();
    EXPECT_EQ(model->GemsBalance, gems);
    Ticks(60);
    EXPECT_FALSE(popup->IsPopupShown());
    // The order matters: the skin changes with the grant, the offer hides, then the monster is
    // shown. Load is not there yet, as reloading the level sooner would cut off the monster popup.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"SkinChanged", "Hide", "Unlock Cat free"}));
    unlock->Close();
    Ticks(3);
    EXPECT_EQ(journal.entries.back(), "Load");
    EXPECT_FALSE(service->IsOfferAvailable());
}

TEST_F(LimitedOfferTest, AFailedPurchaseLeavesTheOfferOpenToTryAgain) {
    LoadLevel(2);
    Tap(Button("Buy"));
    shopHolder->Fail();
    Ticks(2);
    EXPECT_TRUE(popup->IsPopupShown());
    // The failure must clear the request. Left set, it would keep the button dead, and a later
    // NoAds answer could bring the bundle.
    EXPECT_FALSE(service->IsPurchaseRequested());
    EXPECT_EQ(model->GemsBalance, 0);
    Tap(Button("Buy"));
    EXPECT_EQ(shopHolder->bought.size(), 2u);
    shopHolder->Succeed();
    EXPECT_EQ(model->GemsBalance, service->GetGemsRewards());
}

TEST_F(LimitedOfferTest, AClearWhileTheStoreAnswersGivesNothingAwayAndTheLateAnswerStillPays) {
    LoadLevel(2);
    Tap(Button("Buy"));
    journal.entries.clear();
    // The popup is removed while the request stays open, so closing and purchasing must be told
    // apart: Hide is sent, but nothing that follows a purchase.
    popups->Clear();  // a restart of the level while the store sheet is up
    Ticks(5);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Hide"})) << "no monster popup, no level load for a purchase not made";
    EXPECT_EQ(model->GemsBalance, 0);
    // The same service is still running without its popup, so the grant cannot depend on the popup
    // being open to receive the answer.
    shopHolder->Succeed();
    EXPECT_EQ(model->GemsBalance, service->GetGemsRewards());
    EXPECT_TRUE(monsters->IsMonsterOwned(T::Cat));
}

TEST_F(LimitedOfferTest, APurchaseDeliveredAfterARestartGrantsTheWholeBundleOnce) {
    LoadLevel(2);
    Tap(Button("Buy"));
    // Killed here, with the store's answer still to come; the store delivers it at the next start.
    Make();
    // The request was saved when it was made. Without that, the new run could not know that the
    // coming NoAds answer belongs to the offer.
    ASSERT_TRUE(service->IsPurchaseRequested());
    const int64_t gems = service->GetGemsRewards();
    shopHolder->Succeed();
    EXPECT_EQ(SavedGems(), gems);
    EXPECT_TRUE(monsters->IsMonsterOwned(T::Cat));
    EXPECT_EQ(Premium()[0], SkinState::Equipped);
    Make();
    // The answer is repeated in a third run, so the guard against a second grant has to come from
    // the save and not from a flag in memory.
    shopHolder->Succeed();
    EXPECT_EQ(SavedGems(), gems);
    // A removal of advertisements bought at the button, with no offer asked for, brings no bundle.
    store->DeleteKey(LimitedOfferService::GrantedKey);
    store->Save();
    Make();
    shopHolder->Succeed();
    EXPECT_EQ(SavedGems(), gems);
}

}  // namespace
}  // namespace Game::test::limitedoffer
