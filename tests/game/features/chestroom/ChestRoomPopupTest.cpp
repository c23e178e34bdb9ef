// The chest room in a context of its own: the keys of the track that open it, and a visit that a closed game
// must neither lose nor pay twice.
#include "game/features/chestroom/ChestRoomController.h"
#include "game/features/chestroom/ChestRoomLayout.h"
#include "game/features/chestroom/ChestRoomPopupController.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::chestroom {
namespace {

/// Pictures arrive at once (there are none: the room shows the hat without one).
struct NoPictures : IAssetsLoader {
    // Both loads finish without touching the asset, so the room never waits for a picture in these
    // tests.
    qv::Routine Load(ILoadableAsset&) override { co_return; }
    qv::Routine Load(std::vector<ILoadableAsset*>) override { co_return; }
};

// Counts the calls and returns at once, so a test can tell that an interstitial was skipped and
// the claim is not held up by one.
struct NoInterstitials : IInterstitialService {
    qv::Task<void> ShowInterstitialAsync(InterstitialPlacementType) override {
        ++shown;
        co_return;
    }
    int shown = 0;
};

/// Nine chests, three keys a visit and three for a video; the second opening of the first visit wins the
/// best prize, one of two locked common hats.
struct ChestRoomPopupTest : popups::PopupsFixture {
    // The models are made before Start because the binding function dereferences them. They are
    // bound as instances, so the tests and the controllers work on the same objects.
    void SetUp() override {
        PopupsFixture::SetUp();
        settings._gemsRegularPrizeRange = {20, 60};
        settings._gemsBestPrizeRange = {150, 250};
        // Counted from one: with 2, the second chest opened on the first visit holds the best
        // prize, whichever chest it is.
        settings._firstIterationWinIndex = 2;
        settings._bestPrizeWinIndices = {3};
        // Amounts must come out as bare digits, since the tests read them back from the screen
        // with stoll.
        settings.GemsFormatter = {{0, 1, "{0:0}"}};
        settings.GemsRoundingRule = {{0, 5}};
        hatSettings = skinshop::SettingsOf(2, 0);
        hats = std::make_unique<SkinShopModel>(*storage, hatSettings);
        room = std::make_unique<ChestRoomModel>(*storage);
        Start([this](qv::GameObject& root) { view = &BuildChestRoomView(*scene, &root, *sprites, settings); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindInstance(upgrades);
                  c.BindInstance(*hats);
                  c.BindInstance(*room);
                  // Bound under the interface, so the fake is what a class asking for an
                  // IAssetsLoader gets.
                  c.BindInstance<IAssetsLoader, NoPictures>(pictures);
                  c.BindInstance<IInterstitialService, NoInterstitials>(interstitials);
                  c.Bind<MultiplierService>();
                  c.Bind<ChestRoomService>();
                  c.Bind<ChestRoomSkinProvider>();
                  c.Bind<ChestRoomMultiplierProvider>();
                  c.BindController<CtaButtonController>().AsMultiply();
                  c.BindInstance(*view);
                  c.BindController<ChestRoomController>();
                  c.BindController<ChestRoomPopupController>().NonLazy();
                  popupsData.RegisterPopup<ChestRoomPopupController>(ChestRoomPopupController::kPopup);
              });
    }
    // The ticks let the popup finish opening before a chest is picked. A test can call this again
    // after RestartFromDisk to come back to a saved visit.
    void Open() {
        popups->ShowPopup(ChestRoomPopupController::kPopup);
        Ticks(40);
    }
    // Raises the view's own event instead of tapping, with chests numbered from 0. Without the
    // ticks a second pick would fall into the cooldown.
    void Pick(int chest) {
        view->ItemClicked.Invoke(chest);
        Ticks(30);  // past the click cooldown
    }
    /// What a game started again reads of the room: the text that reached the disk, into a fresh model.
    void RestartFromDisk() {
        // Drops the open popup without a cancel or a claim, as a killed game would.
        popups->Clear();
        // A second store on the same folder sees what was written to disk, and not values the
        // fixture's store may still hold in memory.
        qv::PreferencesStore disk(folder / "save");
        StorageUtil diskStorage(disk);
        std::unique_ptr<ChestRoomModel> saved = diskStorage.LoadData<ChestRoomModel>(ChestRoomModel::ChestRoomStateKey);
        std::unique_ptr<PlayerStateData> player = diskStorage.LoadData<PlayerStateData>(PlayerStateData::PlayerStateKey);
        // The bound model is refilled in place, because the controllers refer to this object.
        // Clearing these fields first makes sure the values checked later come from the save and
        // not from the visit just dropped.
        room->ChestsOpened = 0;
        room->KeysBalance = 0;
        room->IsBestPrizeClaimed = false;
        room->CopyFrom(saved.get());
        // With no player save the balance is 0, as for a new player.
        model->GemsBalance = player ? player->GemsBalance : 0;
    }
    // Reads the text on the screen, so the tests compare what the player was shown and not a
    // number inside the model.
    std::string Amount(int chest) { return view->Item(chest)->RegularPrize()->AmountText(); }
    int OpenChests() {
        int open = 0;
        for (int i = 0; i < view->TotalChests(); ++i) open += view->Chest(i)->IsOpened ? 1 : 0;
        return open;
    }

    ChestRoomSettings settings;
    UpgradesSettings upgrades;
    SkinShopSettings hatSettings;
    std::unique_ptr<SkinShopModel> hats;
    std::unique_ptr<ChestRoomModel> room;
    NoPictures pictures;
    NoInterstitials interstitials;
    // Points into the scene built in SetUp; not owned here.
    ChestRoomPopupView* view = nullptr;
};

TEST_F(ChestRoomPopupTest, AVisitClosedBeforeItsClaimOpensAgainAsItWasAndPaysOnce) {
    // One more than a visit costs: 4 less 3 leaves 1, which shows that a visit takes its price and
    // not the whole count.
    room->KeysCollected = 4;
    Open();
    EXPECT_EQ(room->KeysCollected, 1) << "the visit spends the keys that opened it";
    Pick(4);
    Pick(7);  // the best prize: the first locked hat
    const std::string shown4 = Amount(4);
    ASSERT_FALSE(shown4.empty());
    // Only chest 4 adds gems so far, as chest 7 gave the hat.
    const int64_t shownTotal = std::stoll(shown4);

    RestartFromDisk();
    EXPECT_TRUE(room->IsVisitOpen);
    EXPECT_EQ(room->KeysCollected, 1);
    // One collected key would not pay for a new visit, so this has to resume the open one.
    Open();
    EXPECT_EQ(OpenChests(), 2);
    EXPECT_TRUE(view->Chest(4)->IsOpened && view->Chest(7)->IsOpened);
    // The amount has to be the saved one. Drawing it again could show the player a different prize
    // for the same chest.
    EXPECT_EQ(Amount(4), shown4);
    // Three keys less the two chests opened before the restart.
    EXPECT_EQ(view->AvailableKeys(), 1);
    EXPECT_FLOAT_EQ(view->BestPrizeGrayscale(), 1) << "the hat shows as won";
    EXPECT_EQ(hats->GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Locked) << "handed over with the claim";

    // Uses the last key, and with none left the room offers more.
    Pick(0);
    EXPECT_EQ(view->State(), ChestRoomState::MoreKeys);
    view->CancelClicked.Invoke();
    // Chests 4 and 0 make up the prize; the hat adds no gems to it.
    const int64_t total = shownTotal + std::stoll(Amount(0));
    EXPECT_EQ(room->TotalPrize, total);
    const int64_t before = model->GemsBalance;
    view->ClaimClicked.Invoke();
    // A second claim before the popup has gone must not pay again, which the exact balance below
    // checks.
    view->ClaimClicked.Invoke();
    Ticks(60);
    EXPECT_EQ(model->GemsBalance, before + total);
    EXPECT_EQ(hats->GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Equipped);

    // Closed the instant after the claim: the gems, the hat and the visit's end reached the disk together.
    RestartFromDisk();
    EXPECT_EQ(model->GemsBalance, before + total);
    EXPECT_FALSE(room->IsVisitOpen);
    // The finished visit is counted once, even after two claims.
    EXPECT_EQ(room->Iteration, 1);
    SkinShopModel savedHats(*storage, hatSettings);
    savedHats.LoadState();
    EXPECT_EQ(savedHats.GetSkinState(SkinType::Hat, SkinRarity::Common, 0), SkinState::Equipped);
}

TEST_F(ChestRoomPopupTest, KeysBoughtWithAVideoAreKeptAndSkipTheInterstitial) {
    // Switched on so that the zero at the end comes from the video and not from interstitials
    // being off.
    settings.IsInterstitialEnabled = true;
    videos.ready = true;
    room->KeysCollected = 3;
    Open();
    for (int chest : {0, 1, 2}) Pick(chest);
    // Must hold before the tap, since the button belongs to this state.
    ASSERT_EQ(view->State(), ChestRoomState::MoreKeys);
    Tap(*view->MoreKeysButton());
    videos.Answer(true);
    Ticks(3);
    EXPECT_EQ(view->AvailableKeys(), 3);

    // Restarted with the new keys unspent: both the three open chests and the three keys from the
    // video have to come from the save.
    RestartFromDisk();
    Open();
    EXPECT_EQ(OpenChests(), 3);
    EXPECT_EQ(view->AvailableKeys(), 3);
    // Spends the video's keys on chests not opened yet, which brings the room back to offering
    // more keys.
    for (int chest : {3, 4, 5}) Pick(chest);
    view->CancelClicked.Invoke();
    view->ClaimClicked.Invoke();
    Ticks(60);
    EXPECT_EQ(interstitials.shown, 0) << "the visit had its video before the game closed";
}

TEST_F(ChestRoomPopupTest, AWonLevelsKeysJoinTheSavedCountWithItsClaimAndOpenTheRoom) {
    auto keys = [this](int count) {
        // One event is one key, as when the player runs over it.
        for (int i = 0; i < count; ++i) eventJournal->DispatchEvent(CollectablesEvents::KeyCollected);
    };
    // Reads the disk afresh at every call. No save and a saved zero both give 0.
    auto savedKeys = [this] {
        qv::PreferencesStore disk(folder / "save");
        StorageUtil diskStorage(disk);
        auto saved = diskStorage.LoadData<ChestRoomModel>(ChestRoomModel::ChestRoomStateKey);
        return saved ? saved->KeysCollected : 0;
    };
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    keys(2);
    eventJournal->DispatchEvent(LevelEvents::Restart);  // the failed attempt's keys are lying on the track again
    // Two again and not four: had the first attempt's keys been kept, the claim below would save 4
    // and the room would open too early.
    keys(2);
    eventJournal->DispatchEvent(LevelEvents::Completed);
    Ticks(2);
    EXPECT_TRUE(popups->IsEmpty()) << "two keys do not open the room";
    EXPECT_EQ(savedKeys(), 0) << "the win popup is not claimed yet";
    // The claim is what moves the level's keys into the saved count.
    model->ClaimLevelReward({10, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    EXPECT_EQ(savedKeys(), 2);

    eventJournal->DispatchEvent(LevelEvents::Loaded);
    // Joins the two saved earlier, 2 + 1 = 3, which is the price of a visit.
    keys(1);
    eventJournal->DispatchEvent(LevelEvents::Completed);
    // In the game the room waits behind the win popup, whose claim comes first.
    model->ClaimLevelReward({10, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    // Read before any tick, so the room has not yet opened and taken the keys.
    EXPECT_EQ(savedKeys(), 3);
    Ticks(40);
    EXPECT_FALSE(popups->IsEmpty()) << "the third key opens the room";
    // Zero here means spent, 3 less 3, unlike the zero before the first claim, when nothing had
    // been added yet.
    EXPECT_EQ(savedKeys(), 0) << "spent by the visit";
    EXPECT_TRUE(room->IsVisitOpen);
}

}  // namespace
}  // namespace Game::test::chestroom
