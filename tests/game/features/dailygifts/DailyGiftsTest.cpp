/*
 * Plays the daily gifts through the real services, controllers and popup, on a manual clock and a
 * save that outlives each simulated start of the game. A test usually moves the clock, calls
 * LoadLevel to dispatch the level event, and then looks at the popup, the chain of days, the gems
 * and the stored text. Make tears down the running context and rebuilds the models and services
 * from that save, which is how the tests tell stored state from state held in memory. Small stubs
 * answer asset loads at once and write popup and skin events to a journal.
 */
#include "game/features/dailygifts/DailyGiftsController.h"
#include "game/features/dailygifts/DailyGiftsLayout.h"
#include "game/features/dailygifts/DailyGiftsPopupController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/utilities/DateTimeUtil.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace Game::test::dailygifts {
namespace {

using T = MonsterType;

// Each request is already done when returned, so sprite loads need no image files and add no
// waiting of their own to the tick counts used below.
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
    // This overload only forwards. The coroutine is a static function that takes the list by
    // value, so its frame owns the vector for as long as the loads are suspended, and the assets
    // are awaited one after another.
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

// Takes the place of the monster unlock popup. It borrows the daily gifts view merely to satisfy
// the base class, and records what it was asked to show, for example "Unlock Dog free".
class UnlockStub : public Zelmo::BasePopupController<MonsterUnlockData> {
public:
    UnlockStub(Zelmo::testing::Journal& journal, DailyGiftsPopupView& view) : BasePopupController(view), _journal(journal) {}

protected:
    void OnPopupShown(MonsterUnlockData data) override {
        _journal.Add(std::string("Unlock ") + std::string(qv::EnumName(data.Type)) + (data.IsFree ? " free" : ""));
    }

private:
    Zelmo::testing::Journal& _journal;
};

bool Has(const Zelmo::testing::Journal& journal, const std::string& entry) {
    return std::find(journal.entries.begin(), journal.entries.end(), entry) != journal.entries.end();
}

// Turns the SkinChanged event into a journal entry, so a test can see that the event was sent and
// not just that the skin data changed.
class SkinJournal : public Zelmo::Controller {
public:
    explicit SkinJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Seven days paying 1, 2, ... 7 times the base price (140 gems at power level 1), rounded to 5; three locked
/// common hats; six monsters with Bat owned, the large gift's monster searched from queue index 2.
struct DailyGiftsTest : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The table has to be on disk before the LocalizationService below is constructed. Its
        // only key is DayFormat, from which the labels "Day 1" to "Day 6" are made.
        std::ofstream(LocalizationService::TablePath())
            << R"({"Lines": ["id;EN;JP;KO", "DayFormat;Day {0};{0}日目;{0}일차"]})";
        texts = std::make_unique<LocalizationService>(textViews, buttonViews, legacyViews, environment);
        // Installed globally, not per fixture, so TearDown has to take it out again before this
        // object goes away.
        ResourceProvider::Install(&pictures);
        environment.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-12-30T09:00"));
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
        gifts.AvailableFromLevel = 1;
        gifts.DaysForLargeGift = 7;
        gifts.MonsterIndex = 2;
        gifts.HidePopupDelay = 0.5f;
        // Rewards round to a multiple of 5, which leaves the amounts expected here unchanged,
        // since 140 times 1 to 7 is already such a multiple.
        gifts.RewardsRoundingRule = {{0, 5}};
        gifts.Rewards = {1, 2, 3, 4, 5, 6, 7};
        gifts.ShakeSpeed = 5;
        gifts.ShakeAmplitude = 8;
        skinSettings = skinshop::SettingsOf(3, 2);
        Make();
    }
    /// A start of the game on the same save.
    void Make() {
        // The old context goes first, because it was bound to the models and services that the
        // assignments below destroy. The tick lets the destruction run before the pointer is
        // forgotten.
        if (contextObject) {
            contextObject->Destroy();
            world.Tick();
            contextObject = nullptr;
        }
        popupsData = {};
        // Models are rebuilt from storage in order of dependence: MonstersService is given the
        // game model, the monster state and the levels, so these are loaded before it is created.
        model = std::make_unique<GameModel>(*storage);
        model->LoadPlayerState();
        state = std::make_unique<MonstersStateModel>(*storage);
        state->LoadState();
        levels.Initialize();
        skins = std::make_unique<SkinShopModel>(*storage, skinSettings);
        skins->LoadState();
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        auto& context = Start([this](qv::GameObject& root) { view = &BuildDailyGiftsPopupView(*scene, &root, *sprites, 7); },
              [this](Zelmo::testing::TestContext& c) {
                  // The fixture keeps ownership of what is bound with BindInstance, and a later
                  // change to gifts is seen by the running services; the provider test relies on
                  // this when it moves the search indices.
                  c.BindInstance(gifts);
                  c.BindInstance(upgradesSettings);
                  c.BindInstance(environment);
                  c.BindInstance(*storage);
                  c.BindInstance(*skins);
                  c.BindInstance(*monsters);
                  c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                  c.BindInstance<Zelmo::IEventDispatcher, Zelmo::testing::TestContext>(c);
                  c.Bind<MultiplierService>();
                  c.Bind<UpgradesService>();
                  c.Bind<DailyGiftsModel>();
                  c.Bind<DailyGiftsService>();
                  c.Bind<DailyGiftsEconomyProvider>();
                  c.Bind<DailyGiftsMonsterProvider>();
                  c.Bind<DailyGiftsSkinProvider>();
                  c.BindFromHierarchy<DailyGiftsPopupView>();
                  c.BindController<SkinJournal>();
                  c.BindController<DailyGiftsController>();
                  c.BindController<DailyGiftsPopupController>().NonLazy();
                  c.BindController<UnlockStub>().NonLazy();
                  popupsData.RegisterPopup<DailyGiftsPopupController>("DailyGifts");
                  popupsData.RegisterPopup<UnlockStub>("MonsterUnlock");
              });
        // The popup is found under the name registered above, and these raw pointers belong to the
        // current start only: every Make replaces them, so a test must not keep an old one across
        // it.
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        popup = dynamic_cast<DailyGiftsPopupController*>(manager.FindPopup("DailyGifts"));
        gift = &context.GetInstance<DailyGiftsModel>();
        service = &context.GetInstance<DailyGiftsService>();
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    // The default level 3 lies above AvailableFromLevel, which is 1. The event is what makes the
    // controller decide on the gift, and the ticks give the popup time to open before the caller
    // looks.
    void LoadLevel(int number = 3) {
        model->SetDebugLevel(number);
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        Ticks(40);
    }
    void SetClock(const char* iso) {
        environment.clock.Set(*qv::WallClock::ParseIso(iso));
    }
    // Searches the popup's object tree by name with an explicit stack. A missing button throws, so
    // the test stops there instead of tapping nothing.
    qv::Component& Claim() {
        std::vector<qv::GameObject*> open{&view->Owner()};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == "Claim") return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no claim button");
    }
    /// Claims and lets the popup close.
    void ClaimAndClose() {
        // The wait has to outlast HidePopupDelay as well as the closing: the gems test below still
        // finds the popup open 20 ticks after the tap and closed after 80.
        Tap(Claim());
        Ticks(90);
    }
    // A missing record reads as an empty string, so comparisons before and after a step also work
    // on a fresh save.
    std::string Saved() { return store->GetString(DailyGiftsModel::kKey).value_or(""); }
    std::vector<DailyGiftsItemState> States() const {
        std::vector<DailyGiftsItemState> out;
        for (DailyGiftsItemView* item : view->Items()) out.push_back(item->State());
        return out;
    }
    /// Owns every monster and hat, so that the large gift is gems.
    void OwnEverything() {
        for (T type : monstersSettings.UnlockQueue) monsters->PurchaseMonster(type);
        for (SkinData* skin : skins->GetSkinsData(SkinType::Hat)) skins->SetSkinOwned(skin->Type(), skin->Rarity(), skin->Index());
    }

    Pictures pictures;
    PlainLoader loader;
    DailyGiftsSettings gifts;
    UpgradesSettings upgradesSettings;
    SkinShopSettings skinSettings;
    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<SkinShopModel> skins;
    std::unique_ptr<MonstersService> monsters;
    DailyGiftsPopupView* view = nullptr;
    DailyGiftsPopupController* popup = nullptr;
    DailyGiftsModel* gift = nullptr;
    DailyGiftsService* service = nullptr;
};

TEST_F(DailyGiftsTest, TheStoredFormHasTwoMembersAndAnUnreadableDateCountsAsNow) {
    LoadLevel();
    ClaimAndClose();
    const std::string saved = Saved();
    const std::string prefix = R"({"<DaysChain>k__BackingField":1,"<LastVisitDateString>k__BackingField":")";
    // The odd member names are the keys of the stored form and must stay exactly so, or saves
    // already written could not be read.
    ASSERT_EQ(saved.substr(0, prefix.size()), prefix) << saved;
    EXPECT_EQ(DateTimeUtil::ToDateTime(gift->LastVisitDateString(), environment.clock), DateTimeUtil::Now(environment.clock));

    store->SetString(DailyGiftsModel::kKey, R"({"<DaysChain>k__BackingField":3,"<LastVisitDateString>k__BackingField":"soon"})");
    store->Save();
    // The capture must exist before Make, since the bad date is reported while the model loads.
    // Only the date is replaced: the chain of 3 survives, and the player does not count as a new
    // one.
    qv::LogCapture errors(qv::LogLevel::Error);
    Make();
    EXPECT_TRUE(errors.Contains("Cannot convert \"soon\" to DateTime."));
    EXPECT_EQ(gift->DaysChain(), 3);
    EXPECT_FALSE(gift->IsFirstTime());
    LoadLevel();  // the visit reads as today's: nothing is owed
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(DailyGiftsTest, TheChainGrowsOnlyOnTheNextCalendarDay) {
    LoadLevel(0);
    EXPECT_FALSE(popup->IsPopupShown()) << "below AvailableFromLevel";
    LoadLevel();
    ASSERT_TRUE(popup->IsPopupShown()) << "a fresh install opens day one";
    EXPECT_EQ(gift->DaysChain(), 1);
    ClaimAndClose();

    // Each step: where the clock goes, whether a level load then opens the popup, and the chain after it.
    struct Step {
        const char* clock;
        bool opens;
        int chain;
        // Whether the stored record differs at the end of the step, after any claim; a day that
        // opens nothing may still write its moved visit date.
        bool writes;
    };
    const Step steps[] = {
        {"2027-12-30T23:59", false, 1, false},  // the same day again writes nothing
        {"2027-12-31T00:01", true, 2, true},    // the next calendar day, two minutes later
        {"2028-01-01T20:00", true, 3, true},    // over the new year
        {"2028-01-05T10:00", false, 3, true},   // three days missed: no gift, no reset, the visit moves
        {"2028-01-06T10:00", true, 4, true},    // and the next day continues the chain
        // A clock set back a year, to the day of the year after the last visit's, pays nothing: it is
        // 364 days earlier, not the next day.
        {"2027-01-07T10:00", false, 4, true},
        {"2027-01-07T11:00", false, 4, false},
        {"2027-01-08T08:00", true, 5, true},    // and the chain still moves one day at a time
        {"2031-03-01T08:00", false, 5, true},   // years forward: nothing owed, nothing raised
    };
    // The steps build on one another, since each starts from the visit date and chain the last one
    // left; they cannot be reordered or dropped singly.
    for (const Step& step : steps) {
        SetClock(step.clock);
        const std::string before = Saved();
        LoadLevel();
        EXPECT_EQ(popup->IsPopupShown(), step.opens) << step.clock;
        EXPECT_EQ(gift->DaysChain(), step.chain) << step.clock;
        if (popup->IsPopupShown()) {
            // The chain has already grown in memory here while the stored text is still the old
            // one. Saving at this point would lose the gift of a player who quits before claiming.
            EXPECT_EQ(Saved(), before) << step.clock << ": the visit is saved with the claim";
            ClaimAndClose();
        }
        EXPECT_EQ(Saved() != before, step.writes) << step.clock;
    }
}

TEST_F(DailyGiftsTest, ADayIsTheCalendarDayInThePlayersZone) {
    // The zone offset is in minutes. The UTC date and the local date are made to disagree both
    // ways: the next visit is on a new UTC date but the same local day, and the last one is on the
    // same UTC date but a new local day.
    environment.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-12-30T20:00"), 9 * 60);  // 05:00 on the 31st there
    Make();
    LoadLevel();
    ClaimAndClose();
    SetClock("2027-12-31T14:00");  // 23:00 on the 31st there: the same day
    LoadLevel();
    EXPECT_FALSE(popup->IsPopupShown());
    SetClock("2027-12-31T15:30");  // 00:30 on 1 January there
    LoadLevel();
    EXPECT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(gift->DaysChain(), 2);
}

TEST_F(DailyGiftsTest, QuittingWithThePopupOpenKeepsTheDaysGift) {
    LoadLevel();
    ClaimAndClose();
    SetClock("2027-12-31T09:00");
    LoadLevel();
    ASSERT_TRUE(popup->IsPopupShown());
    // Only day one has been paid, 1 x 140. The claim after the restart adds day two, 2 x 140 =
    // 280, for 420 in all; a gift paid on opening or paid twice would give another sum.
    EXPECT_EQ(model->GemsBalance, 140);

    Make();  // quit before the claim
    LoadLevel();
    ASSERT_TRUE(popup->IsPopupShown()) << "the day's gift is still owed";
    EXPECT_EQ(gift->DaysChain(), 2);
    ClaimAndClose();
    EXPECT_EQ(model->GemsBalance, 420);

    Make();  // and once claimed, a start on the same day owes nothing
    LoadLevel();
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(model->GemsBalance, 420);
}

TEST_F(DailyGiftsTest, DayThreeShowsTheRowSwaysTodayAndPaysOnce) {
    // The planted visit is at 18:00 on the 29th and the clock stands at 09:00 on the 30th: 15
    // hours apart, yet the next calendar day, so the chain goes from 2 to 3.
    store->SetString(DailyGiftsModel::kKey, R"({"<DaysChain>k__BackingField":2,"<LastVisitDateString>k__BackingField":")" +
                                                DateTimeUtil::ToBinaryString(Zelmo::DateTime::FromCivil(2027, 12, 29, 18)) + "\"}");
    store->Save();
    Make();
    LoadLevel();
    ASSERT_TRUE(popup->IsPopupShown());
    using S = DailyGiftsItemState;
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Claimed, S::Active, S::Locked, S::Locked, S::Locked, S::Locked}));
    const auto items = view->Items();
    EXPECT_EQ(popup->ActiveItem(), items[2]);
    // Day three pays three times the base price, 3 x 140 = 420.
    EXPECT_EQ(items[2]->RewardsText(), "420");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(items[static_cast<size_t>(i)]->DayText(), "Day " + std::to_string(i + 1));
    EXPECT_NE(items[6]->DayText(), "Day 7") << "the last day's label is authored";
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Ticks(1);
        float angle = items[2]->Owner().LocalEulerAngles().z;
        // Euler angles come back as 0 to 360, so a lean the other way, such as 352, is folded to
        // -8 before its size is taken.
        if (angle > 180) angle -= 360;
        widest = std::max(widest, std::abs(angle));
    }
    // The sway must pass half of ShakeAmplitude, which is 8, and never exceed it beyond a small
    // float tolerance. The next item must stay still, so only today's gift moves.
    EXPECT_GT(widest, 4.0f);
    EXPECT_LE(widest, 8.01f);
    EXPECT_FLOAT_EQ(items[3]->Owner().LocalEulerAngles().z, 0);

    Tap(Claim());
    Tap(Claim());  // closing: not interactable
    Ticks(90);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(model->GemsBalance, 420);
    EXPECT_EQ(gift->DaysChain(), 3) << "an ordinary day keeps the chain";
}

TEST_F(DailyGiftsTest, TheLargeGiftGivesTheHatAndTheMonsterAndStartsTheChainAgain) {
    LoadLevel();
    ClaimAndClose();
    // Puts the chain straight at seven instead of playing six more days. The chain must then stay
    // at 7 on the new day, since a step to 8 would have no gift.
    gift->SetLastDay();
    SetClock("2027-12-31T09:00");
    LoadLevel();  // the chain is at its cap: it stays there
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(gift->DaysChain(), 7);
    EXPECT_EQ(service->GetPrizesMode(), DailyGiftsPrizesMode::TwoPrizes);
    const int64_t before = model->GemsBalance;
    // Cleared just before the claim, so the entries checked below can only come from it.
    journal.entries.clear();
    Tap(Claim());
    Ticks(60);
    EXPECT_EQ(model->GemsBalance, before) << "prizes, not gems";
    EXPECT_EQ(skins->GetActiveSkinIndex(SkinType::Hat), 0);
    // The hat is equipped as well as owned, which is why SkinChanged is expected along with it.
    EXPECT_EQ(skins->GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Equipped);
    EXPECT_TRUE(Has(journal, "SkinChanged"));
    EXPECT_TRUE(Has(journal, "Unlock Dog free")) << "the first monster not owned from index 2";
    EXPECT_EQ(gift->DaysChain(), 0);
    // The chain of 0 above was read from memory; starting again reads it from storage.
    Make();
    EXPECT_EQ(gift->DaysChain(), 0) << "the reset is saved";
}

TEST_F(DailyGiftsTest, WithNothingLeftTheLargeGiftIsGemsAndTheNextDayIsDayOne) {
    LoadLevel();
    ClaimAndClose();
    OwnEverything();
    gift->SetLastDay();
    SetClock("2027-12-31T09:00");
    LoadLevel();
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(service->GetPrizesMode(), DailyGiftsPrizesMode::GemsOnly);
    // The seventh reward is 7 x 140 = 980 gems, paid because no monster or hat is left to give.
    EXPECT_EQ(service->GetLastDayRewards(), 980);
    const int64_t before = model->GemsBalance;
    Tap(Claim());
    Ticks(20);
    EXPECT_TRUE(popup->IsPopupShown()) << "it waits HidePopupDelay";
    Ticks(60);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(model->GemsBalance, before + 980);
    // The large gift set the chain back to 0, so the next calendar day raises it to 1 and the row
    // begins afresh.
    SetClock("2028-01-01T09:00");
    LoadLevel();
    EXPECT_EQ(gift->DaysChain(), 1);
}

TEST_F(DailyGiftsTest, ProvidersSkipOwnedMonstersAndStillSignalAHatWhenNoneIsLeft) {
    auto& context = *contextObject->GetComponent<Zelmo::testing::TestContext>();
    auto& monsterProvider = context.GetInstance<DailyGiftsMonsterProvider>();
    gifts.MonsterIndex = 5;
    EXPECT_EQ(monsterProvider.GetMonsterType(), T::Snake) << "Cat to Worm lie before the index";
    // Once Snake at index 5 is owned, nothing follows it in the queue. Cat to Worm are still not
    // owned, but the search does not wrap round to them.
    monsters->PurchaseMonster(T::Snake);
    EXPECT_FALSE(monsterProvider.HasAvailableMonsters());

    auto& skinProvider = context.GetInstance<DailyGiftsSkinProvider>();
    gifts.SkinStartIndex = 2;
    // The hats have indices 0 to 2, so owning hat 2 leaves nothing from the start index on,
    // although hats 0 and 1 are still locked.
    skins->SetSkinOwned(SkinType::Hat, SkinRarity::Common, 2);  // locked hats are left only before the start
    EXPECT_FALSE(skinProvider.HasAvailableSkins()) << "a prize the claim could not hand over";
    journal.entries.clear();
    // Claiming with no hat available must not hand out an earlier one, yet the event is still
    // sent, so listeners cannot take SkinChanged as proof that a hat was granted.
    skinProvider.ClaimSkin();
    EXPECT_TRUE(Has(journal, "SkinChanged"));
    EXPECT_EQ(skins->GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Locked);
    EXPECT_EQ(skins->GetSkinState(SkinType::Hat, SkinRarity::Common, 1), SkinState::Locked);
}

}  // namespace
}  // namespace Game::test::dailygifts
