/*
 * Checks the mission settings and the mission model against fixed numbers: goals by iteration,
 * messages for broken settings, saving and loading, the cooldown and the best-prize chain.
 * Settings() supplies one small table to both the goal test and the fixture. The fixture puts a
 * hand-moved clock into the environment, and Make() builds a model over the fixture's settings,
 * storage and environment, so a test that changes any of these does it before calling Make().
 * Persistence is checked through the store, either by one model saving and a new one loading, or
 * by loading hand-written JSON.
 */
#include "game/features/missions/MissionsModel.h"
#include "game/foundation/core/App.h"
#include "tests/game/foundation/StoreFixture.h"

#include <gmock/gmock.h>

namespace Game::test::missions {
namespace {

using ::testing::HasSubstr;
using T = MissionType;

// The three goal lists each cover a different way of running past the table: rising, a single
// entry, and falling. Three types are defined for three active missions, the fewest the settings
// reader accepts.
MissionsSettings Settings() {
    MissionsSettings settings;
    settings.MaxActiveMissions = 3;
    settings.ChainBeforeCooldown = 3;
    settings.CooldownHoursDuration = 2;
    settings.BestPrizeChain = 5;
    settings._definitions = {{T::CollectGems, false, {5, 10, 20}}, {T::BreakWalls, false, {7}}, {T::ThrowEggs, false, {10, 8}}};
    return settings;
}

// The step is the difference between the last two goals and is added once, however high the
// iteration. {5, 10, 20} gives 20 + 10 = 30 at iteration 3 and still 30 at 100; {10, 8} gives 8 -
// 2 = 6; a single 7 has no step and stays 7.
TEST(MissionsSettingsTest, GoalsPastTheTableExtrapolateOneStep) {
    const MissionsSettings settings = Settings();
    const std::vector<std::tuple<T, int, int>> cases{{T::CollectGems, 0, 5},  {T::CollectGems, 2, 20}, {T::CollectGems, 3, 30},
                                                     {T::CollectGems, 100, 30}, {T::BreakWalls, 0, 7},   {T::BreakWalls, 9, 7},
                                                     {T::ThrowEggs, 2, 6},     {T::ThrowEggs, 50, 6}};
    for (const auto& [type, iteration, goal] : cases)
        EXPECT_EQ(settings.GetMissionGoal(type, iteration), goal) << qv::EnumName(type) << " " << iteration;
    // Settings() does not define RunMeters. Asking for its goal throws, while looking up its
    // definition answers null, so GetDefinition() is the way to ask whether a type exists.
    EXPECT_THROW(settings.GetMissionGoal(T::RunMeters, 0), std::out_of_range);
    EXPECT_EQ(settings.GetDefinition(T::RunMeters), nullptr);
}

// Each case breaks one rule and must be refused with the path of the field at fault, index
// included, so that whoever edits the JSON can find the entry.
TEST(MissionsSettingsTest, ReadingNamesTheFieldOfABrokenRule) {
    // Ends in a comma because each case's text is appended straight after it, before the closing
    // brace.
    const std::string base = R"("MaxActiveMissions": 2, "RewardsFormatter": [{"MinValue": 0, "Divider": 1, "Format": "{0:0}"}],)";
    // The third case lists two definitions against a MaxActiveMissions of 2 and must still be
    // refused, so not every defined type counts towards that minimum.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("_definitions": [{"Type": "CollectGems", "_goals": [5]}, {"Type": "CollectGems", "_goals": [6]}])",
         "_definitions[1].Type: defines CollectGems a second time"},
        {R"("_definitions": [{"Type": "CollectGems", "_goals": []}, {"Type": "RunMeters", "_goals": [6]}])",
         "_definitions[0]._goals: must hold at least one goal"},
        {R"("_definitions": [{"Type": "CollectGems", "_goals": [5]}, {"Type": "UnlockHats", "_goals": [1]}])",
         "_definitions: must hold at least MaxActiveMissions types"},
        {R"("_missionsQueue": ["ThrowEggs"], "_definitions": [{"Type": "CollectGems", "_goals": [5]}, {"Type": "RunMeters", "_goals": [9]}])",
         "_missionsQueue[0]: names ThrowEggs, which has no definition"},
    };
    for (const auto& [definitions, message] : cases)
        EXPECT_THAT([&] { qv::FromJson<MissionsSettings>(qv::Json::Parse("{" + base + definitions + "}"), "MissionsSettings.json"); },
                    ::testing::ThrowsMessage<qv::RecordError>(HasSubstr(message)))
            << definitions;
}

struct MissionsModelTest : StoreFixture {
    void SetUp() override {
        StoreFixture::SetUp();
        // Fixes "now" so that end times are exact: 12:30 plus the two hours of
        // CooldownHoursDuration is the 14:30 expected below.
        environment.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2024-05-01T12:30:00"));
    }
    MissionsModel Make() { return MissionsModel(settings, *storage, environment); }

    // Settings() returns by value and each test gets a new fixture, so a test may alter this table
    // without affecting the others.
    MissionsSettings settings = Settings();
    qv::GameEnvironment environment;
};

TEST_F(MissionsModelTest, SavesEveryRecordAndReadsItBackAfterARestart) {
    MissionsModel model = Make();
    model.GetMissionData(T::CollectGems)->Activate(10);
    model.GetMissionData(T::CollectGems)->SetValue(4);
    MissionData& walls = *model.GetMissionData(T::BreakWalls);
    walls.Activate(7);
    walls.SetRewards(120);
    walls.Complete();
    model.IncrementNextMissionIndex();
    model.IncrementBestPrizeProgress();
    // The third increment reaches ChainBeforeCooldown and starts the cooldown, which puts an end
    // time into the save.
    for (int i = 0; i < 3; ++i) model.IncrementCooldownCounter();
    model.SaveState();
    const std::string saved = *store->GetString("MissionsModel");
    // Pins the stored keys and the numbers behind the enums: CollectGems is written as 3 and
    // Active as 1. Changing either would make existing saves read differently.
    EXPECT_THAT(saved, HasSubstr(R"("<Missions>k__BackingField":[{"<Type>k__BackingField":3,"<State>k__BackingField":1)"));
    EXPECT_THAT(saved, HasSubstr(R"("<CooldownEndTimeString>k__BackingField":"2024-05-01T14:30:00+00:00")"));

    Reopen();
    MissionsModel loaded = Make();
    loaded.LoadState();
    // Comparing the whole text also covers fields without a check of their own here, such as the
    // mission index and the best-prize progress.
    EXPECT_EQ(loaded.ToSaveJson().Dump(), saved);
    EXPECT_EQ(loaded.GetMissionData(T::BreakWalls)->State(), MissionState::Completed);
    EXPECT_EQ(loaded.GetMissionData(T::BreakWalls)->Rewards(), 120);
    EXPECT_TRUE(loaded.IsCooldown());
}

TEST_F(MissionsModelTest, AnUnknownOrDamagedSavedMissionCostsOnlyItself) {
    // The first three records have one fault each: type 99, a state written as text, and a state
    // of 7. They must not stop the fourth record, or the index that follows the list, from
    // loading.
    store->SetString("MissionsModel", R"({"<Missions>k__BackingField": [
        {"<Type>k__BackingField": 99, "<State>k__BackingField": 1},
        {"<Type>k__BackingField": 1, "<State>k__BackingField": "Active"},
        {"<Type>k__BackingField": 11, "<State>k__BackingField": 7},
        {"<Type>k__BackingField": 3, "<State>k__BackingField": 2, "<Value>k__BackingField": 5, "<GoalValue>k__BackingField": 5}],
        "<NextMissionIndex>k__BackingField": 2})");
    MissionsModel model = Make();
    model.LoadState();
    EXPECT_EQ(model.NextMissionIndex(), 2);
    EXPECT_EQ(model.GetMissionData(T::CollectGems)->State(), MissionState::Completed);
    // A mission whose record was dropped still exists in the model, in the Disabled state.
    EXPECT_EQ(model.GetMissionData(T::BreakWalls)->State(), MissionState::Disabled);
    EXPECT_EQ(model.GetMissionData(T::ThrowEggs)->State(), MissionState::Disabled);
    environment.clock.Move(1);
    EXPECT_FALSE(model.IsCooldown());  // no end time saved: no cooldown
}

TEST_F(MissionsModelTest, TheCooldownStartsWithTheChainAndEndsAtTheSameInstantInAnyZone) {
    MissionsModel model = Make();
    model.IncrementCooldownCounter();
    model.IncrementCooldownCounter();
    // Two of the three steps are done: the counter shows them and no end time is set. The third
    // step sets the end time and returns the counter to 0.
    EXPECT_EQ(model.CooldownCounter(), 2);
    EXPECT_TRUE(model.CooldownEndTimeString().empty());
    model.IncrementCooldownCounter();
    EXPECT_EQ(model.CooldownCounter(), 0);
    EXPECT_EQ(model.CooldownEndTimeString(), "2024-05-01T14:30:00+00:00");

    // 7198.1 of the 7200 seconds pass. The 1.9 left are reported as 1, cut down rather than
    // rounded.
    environment.clock.Move(2 * 3600 - 1.9);
    EXPECT_EQ(model.GetCooldownRemainingSeconds(), 1);
    environment.clock.Move(1.9);
    EXPECT_TRUE(model.IsCooldown());  // the end instant still counts
    // Half a second past the end the remainder is 0, not a negative number.
    environment.clock.Move(0.5);
    EXPECT_FALSE(model.IsCooldown());
    EXPECT_EQ(model.GetCooldownRemainingSeconds(), 0);

    // Read as the instant the text names, whatever its offset.
    EXPECT_EQ(MissionsModel::ParseEndTime("2024-05-01T14:30:00+03:00"), *qv::WallClock::ParseIso("2024-05-01T11:30:00"));
    // 14:30 at five hours behind UTC is 19:30 UTC, just as three hours ahead gives 11:30 above.
    EXPECT_EQ(MissionsModel::ParseEndTime("2024-05-01T14:30:00-05:00"), *qv::WallClock::ParseIso("2024-05-01T19:30:00"));
    // Text that is not in the expected form gives an empty result instead of a guessed time.
    EXPECT_FALSE(MissionsModel::ParseEndTime("2024-05-01 14:30"));
    EXPECT_FALSE(MissionsModel::ParseEndTime(""));
}

TEST_F(MissionsModelTest, TheBestPrizeChainStopsAtItsLength) {
    MissionsModel model = Make();
    // Seven steps against a BestPrizeChain of 5: the two extra ones neither count on nor wrap
    // round to 0.
    for (int i = 0; i < 7; ++i) model.IncrementBestPrizeProgress();
    EXPECT_EQ(model.BestPrizeProgress(), 5);
    EXPECT_TRUE(model.IsBestPrizeReached());
    model.ResetBestPrizeProgress();
    EXPECT_FALSE(model.IsBestPrizeReached());
}

TEST_F(MissionsModelTest, ATypeDefinedTwiceFailsConstruction) {
    // Settings changed in code do not pass through the JSON reader's check for duplicates, so the
    // model's constructor has to refuse them itself.
    settings._definitions.push_back({T::CollectGems, false, {1}});
    EXPECT_THROW(Make(), std::invalid_argument);
}

}  // namespace
}  // namespace Game::test::missions
