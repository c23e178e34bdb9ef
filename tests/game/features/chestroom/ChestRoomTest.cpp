#include "game/features/chestroom/ChestRoomController.h"
#include "game/features/chestroom/ChestRoomLayout.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "tests/game/foundation/StoreFixture.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test::chestroom {
namespace {

TEST(ChestRoomSettingsTest, TheBestPrizeOpeningFollowsTheVisitNumber) {
    ChestRoomSettings settings;
    settings._firstIterationWinIndex = 3;
    settings._bestPrizeWinIndices = {2, 4, 5};
    // Visit, then the opening that wins.
    for (auto [visit, winning] : {std::pair{0, 3}, {1, 4}, {2, 5}, {3, 2}, {4, 4}}) {
        for (int opening = 1; opening <= 9; ++opening)
            EXPECT_EQ(settings.IsBestPrize(visit, opening), opening == winning) << visit << " " << opening;
    }
}

TEST(ChestRoomSettingsTest, TheRoomOpensAfterLevelTwoThenEveryIntervalAboveIt) {
    for (auto [interval, opens] : {std::pair{3, std::vector<int>{2, 6, 9, 12}}, {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                   {0, {2}}}) {
        std::vector<int> levels;
        for (int level = 0; level <= 12; ++level)
            if (ChestRoomController::IsScheduled(level, interval)) levels.push_back(level);
        EXPECT_EQ(levels, opens) << interval;
    }
}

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

TEST_F(ChestRoomModelTest, OnlyTheVisitNumberIsReadBack) {
    ChestRoomModel model(*storage);
    model.Iteration = 4;
    model.ChestsOpened = 3;
    model.KeysBalance = 1;
    model.IsBestPrizeClaimed = true;
    model.SavePlayerState();
    EXPECT_EQ(Stored("ChestRoomModel"), R"({"Iteration":4,"ChestsOpened":3,"KeysBalance":1,"IsBestPrizeClaimed":true})");
    Reopen();
    ChestRoomModel loaded(*storage);
    loaded.ChestsOpened = 7;
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.Iteration, 4);
    EXPECT_EQ(loaded.ChestsOpened, 7);
    Put("ChestRoomModel", R"({"Iteration": -3})");
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.Iteration, 0);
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
    Put("PlayerState", "{}");  // the gems' save commits the visit's end with it
    Reopen();
    ChestRoomModel loaded(*storage);
    loaded.LoadPlayerState();
    EXPECT_EQ(loaded.Iteration, 2);
}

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
