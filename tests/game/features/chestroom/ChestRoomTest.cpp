/*
 * Checks the chest room in three layers: the prize and key rules of its settings, the visit record
 * that the model saves and reads back, and the popup view. The model tests run on the storage of
 * StoreFixture, where Reopen drops what was not committed and Put plants a raw record, so each
 * load is judged by the stored text rather than by live objects. The view tests build a scene of
 * their own and drive the view directly, with no controller between.
 */
#include "game/features/chestroom/ChestRoomController.h"
#include "game/features/chestroom/ChestRoomLayout.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "tests/game/foundation/StoreFixture.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test::chestroom {
namespace {

// Visit 0 uses _firstIterationWinIndex; later visits take _bestPrizeWinIndices at visit modulo the
// list size. With three entries, visit 3 gives 3 % 3 = 0 and so 2, and visit 4 gives index 1 and
// so 4. Entry 0 is thus first reached at visit 3, not at visit 1.
TEST(ChestRoomSettingsTest, TheBestPrizeOpeningFollowsTheVisitNumber) {
    ChestRoomSettings settings;
    settings._firstIterationWinIndex = 3;
    settings._bestPrizeWinIndices = {2, 4, 5};
    // Visit, then the opening that wins.
    for (auto [visit, winning] : {std::pair{0, 3}, {1, 4}, {2, 5}, {3, 2}, {4, 4}}) {
        // Openings count from 1, and all nine are tried so that a visit with two winners, or with
        // none, fails as well.
        for (int opening = 1; opening <= 9; ++opening)
            EXPECT_EQ(settings.IsBestPrize(visit, opening), opening == winning) << visit << " " << opening;
    }
}

// With 9 chests and 3 opening keys, 6 chests remain: videos worth 3 keys clear them in two
// batches, while 4 keys would not divide them. The last case has fewer chests than opening keys.
TEST(ChestRoomSettingsTest, KeysMustOpenTheChestsInWholeBatches) {
    const auto read = [](const std::string& keys) {
        qv::FromJson<ChestRoomSettings>(qv::Json::Parse(R"({"_gemsRegularPrizeRange": {"Min": 1, "Max": 2},
            "_gemsBestPrizeRange": {"Min": 5, "Max": 6}, )" + keys + "}"), "ChestRoomSettings.json");
    };
    EXPECT_NO_THROW(read(R"("TotalChests": 9, "KeysForOpenRoom": 3, "KeysFromRewardedVideo": 3)"));
    EXPECT_THROW(read(R"("TotalChests": 9, "KeysForOpenRoom": 3, "KeysFromRewardedVideo": 4)"), qv::RecordError);
    EXPECT_THROW(read(R"("TotalChests": 2, "KeysForOpenRoom": 3, "KeysFromRewardedVideo": 1)"), qv::RecordError);
}

using ChestRoomModelTest = StoreFixture;

TEST_F(ChestRoomModelTest, TheVisitIsReadBackOnlyWhileItIsOpen) {
    ChestRoomModel model(*storage);
    model.Iteration = 4;
    model.KeysCollected = 2;
    model.ChestsOpened = 2;
    model.KeysBalance = 1;
    model.IsBestPrizeClaimed = true;
    model.IsVisitOpen = true;
    model.OpenedChests = {5, 0};
    model.TotalPrize = 140;
    model.SavePlayerState();
    // The whole text is compared, so renaming or reordering a member breaks this test just as it
    // would break the form of existing saves.
    EXPECT_EQ(Stored("ChestRoomModel"), R"({"Iteration":4,"ChestsOpened":2,"KeysBalance":1,"IsBestPrizeClaimed":true,)"
                                        R"("KeysCollected":2,"IsVisitOpen":true,"OpenedChests":[5,0],"TotalPrize":140})");
    Reopen();
    ChestRoomModel loaded(*storage);
    loaded.LoadPlayerState();
    EXPECT_EQ(std::tie(loaded.Iteration, loaded.KeysCollected, loaded.ChestsOpened, loaded.KeysBalance, loaded.TotalPrize),
              std::tie(model.Iteration, model.KeysCollected, model.ChestsOpened, model.KeysBalance, model.TotalPrize));
    EXPECT_TRUE(loaded.IsBestPrizeClaimed);
    EXPECT_EQ(loaded.OpenedChests, (std::vector<int32_t>{5, 0}));

    // A closed visit leaves only the visit number and the keys; a save from before the keys has neither.
    Put("ChestRoomModel", R"({"Iteration":5,"ChestsOpened":3,"KeysBalance":0,"IsBestPrizeClaimed":true,"KeysCollected":1,)"
                          R"("IsVisitOpen":false,"OpenedChests":[1,2,3],"TotalPrize":90})");
    ChestRoomModel closed(*storage);
    closed.LoadPlayerState();
    EXPECT_EQ(std::tie(closed.Iteration, closed.KeysCollected, closed.ChestsOpened, closed.TotalPrize), std::make_tuple(5, 1, 0, int64_t{0}));
    EXPECT_TRUE(closed.OpenedChests.empty());
    // The same model object is loaded again on purpose: KeysCollected was 1 after the previous
    // load and must fall to 0, so a member absent from the record is reset rather than left over.
    Put("ChestRoomModel", R"({"Iteration":3,"ChestsOpened":1,"KeysBalance":2,"IsBestPrizeClaimed":false})");
    closed.LoadPlayerState();
    EXPECT_EQ(std::tie(closed.Iteration, closed.KeysCollected), std::make_tuple(3, 0));
    EXPECT_FALSE(closed.IsVisitOpen);
    // One bad member discards the whole record: the last two have a valid Iteration of 1, yet 0 is
    // expected.
    for (const char* broken : {R"({"Iteration": -3})", R"({"Iteration": 1, "OpenedChests": [-1]})", R"({"Iteration": 1, "IsVisitOpen": 2})"}) {
        Put("ChestRoomModel", broken);
        closed.LoadPlayerState();
        EXPECT_EQ(closed.Iteration, 0) << broken;
        EXPECT_FALSE(closed.IsVisitOpen) << broken;
    }
}

TEST_F(ChestRoomModelTest, AStagedVisitEndReachesStorageWithTheNextSaveOnly) {
    ChestRoomModel model(*storage);
    model.Iteration = 2;
    model.StagePlayerState();
    Reopen();  // killed before anything committed it
    EXPECT_EQ(Stored("ChestRoomModel"), "<absent>");
    ChestRoomModel again(*storage);
    again.Iteration = 2;
    again.StagePlayerState();
    // The staged record has no save of its own; writing another key carries it to storage, so the
    // visit's end and its gems are kept or lost together.
    Put("PlayerState", "{}");  // the gems' save commits the visit's end with it
    Reopen();
    ChestRoomModel loaded(*storage);
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.Iteration, 2);
}

// Member order matters: the world must exist before its scene, and the scene, sprites and settings
// before the view built from them.
struct ChestRoomViewTest : ::testing::Test {
    qv::World world{1};
    qv::Scene& scene = world.CreateScene("Popups");
    qv::ui::SpriteLibrary sprites;
    ChestRoomSettings settings;
    ChestRoomPopupView& view = BuildChestRoomView(scene, nullptr, sprites, settings);
};

TEST_F(ChestRoomViewTest, AChestThatHeldTheBestPrizeShowsItsOwnPictureForALaterPrize) {
    view.Owner().SetActive(true);
    view.Show();
    ChestRoomPrizeView& prize = *view.Item(0)->RegularPrize();
    view.ShowPrize(0, ChestRoomPrizeData(RewardType::Gems, "reward_gems", 300, "300", true));
    EXPECT_EQ(prize.ShownSprite(), "reward_gems");
    EXPECT_EQ(prize.AmountText(), "300");
    view.Show();  // the next visit
    // The empty sprite name must replace the earlier one; a view that ignored it would still
    // report "reward_gems".
    view.ShowPrize(0, ChestRoomPrizeData(RewardType::Gems, "", 40, "40", false));
    EXPECT_EQ(prize.ShownSprite(), "");
    EXPECT_EQ(prize.AmountText(), "40");
}

TEST_F(ChestRoomViewTest, TheButtonsFollowTheRoomsState) {
    view.Owner().SetActive(true);
    view.Show();
    view.SetKeysBalance(2);
    EXPECT_EQ(view.AvailableKeys(), 2);
    auto shown = [](qv::Component* button) { return button->Owner().ActiveSelf(); };
    EXPECT_FALSE(shown(view.MoreKeysButton()));
    EXPECT_FALSE(shown(view.ClaimXButton()));
    // Neither button shows until a state asks for one, and moving to Claim must also hide the
    // button of the state before it.
    view.SetState(ChestRoomState::MoreKeys);
    EXPECT_TRUE(shown(view.MoreKeysButton()));
    view.SetState(ChestRoomState::Claim);
    EXPECT_FALSE(shown(view.MoreKeysButton()));
    EXPECT_TRUE(shown(view.ClaimXButton()));
    view.SetKeysBalance(3);
    EXPECT_EQ(view.AvailableKeys(), 3);
}

}  // namespace
}  // namespace Game::test::chestroom
