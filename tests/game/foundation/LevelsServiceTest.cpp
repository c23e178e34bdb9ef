/*
 * Checks how level numbers turn into a type, an index within that type and finally the authored
 * data. Sequence collects type and index for a range of levels, which the tests compare with
 * tables written out by hand for the default and the advanced loop. Data lookup then runs over
 * small lists from Levels, both within a list and past its end. The last test reads the shipped
 * settings, feeds malformed loops to the reader and edits a list by ID.
 */
#include "game/foundation/services/BaseLevelsService.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

// IDs count up from firstId, so an ID tells which entry of which list was served: Levels(4, 100)
// holds 100 to 103.
std::vector<LevelData> Levels(int count, int firstId) {
    std::vector<LevelData> levels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) levels[static_cast<size_t>(i)].ID = firstId + i;
    return levels;
}

// Both ends are included, so a range from a level to itself yields one pair.
std::vector<std::pair<LevelType, int>> Sequence(const ILevelsService& service, int from, int to) {
    std::vector<std::pair<LevelType, int>> sequence;
    for (int level = from; level <= to; ++level) {
        const LevelType type = service.GetLevelType(level);
        sequence.emplace_back(type, service.GetLevelIndex(level, type));
    }
    return sequence;
}

constexpr LevelType R = LevelType::Regular, B = LevelType::Boss, N = LevelType::Bonus, G = LevelType::Gym;

TEST(LevelsServiceTest, TheDefaultLoopPlacesBossesBonusesAndGymsWithGaplessIndices) {
    LevelsSettings settings;
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService service(settings, loop);
    // From level 8 on, four regular levels lead to a boss and a bonus, and every second time a gym
    // follows. Gyms thus come 13 levels apart, at 7, 20, 33 and 46, which makes 46 the gym of
    // index 3.
    const std::vector<std::pair<LevelType, int>> expected = {
        {R, 0},  {R, 1},  {B, 0},  {R, 2},  {R, 3},  {B, 1},  {N, 0},  {G, 0},  {R, 4},  {R, 5},  {R, 6},  {R, 7},
        {B, 2},  {N, 1},  {R, 8},  {R, 9},  {R, 10}, {R, 11}, {B, 3},  {N, 2},  {G, 1},  {R, 12}, {R, 13}, {R, 14},
        {R, 15}, {B, 4},  {N, 3},  {R, 16}, {R, 17}, {R, 18}, {R, 19}, {B, 5},  {N, 4},  {G, 2}};
    EXPECT_EQ(Sequence(service, 0, 33), expected);
    EXPECT_EQ(Sequence(service, 46, 46), (std::vector<std::pair<LevelType, int>>{{G, 3}}));

    // Every type's indices run 0, 1, 2... over a long career.
    std::map<LevelType, int> next;
    // A type not met before starts at 0 in the map, and each level moves its type on by one, so a
    // skipped index fails just as a repeated one does.
    for (auto [type, index] : Sequence(service, 0, 2000)) EXPECT_EQ(index, next[type]++) << qv::EnumName(type);

    loop.BossLevelIndex = 0;  // level number 2 is a boss whatever the settings say
    EXPECT_EQ(Sequence(service, 2, 2), (std::vector<std::pair<LevelType, int>>{{B, 0}}));
    EXPECT_EQ(service.GetRegularLevelsCycle(), 4);
}

TEST(LevelsServiceTest, TheAdvancedLoopPlaysItsListsOfTypes) {
    LevelsSettings settings;
    AdvancedLevelsLoopSettings loop;
    loop.FirstCycle = {R, R, B};
    loop.SecondCycle = {R, N, R, B};
    AdvancedLevelsService service(settings, loop);
    // The first list runs three times, through levels 0 to 8, and from level 9 the second repeats
    // without end. Level 13 is its first entry again, since (13 - 9) % 4 = 0, and the indices
    // carry on across the change.
    const std::vector<std::pair<LevelType, int>> expected = {{R, 0}, {R, 1}, {B, 0}, {R, 2}, {R, 3}, {B, 1},
                                                             {R, 4}, {R, 5}, {B, 2}, {R, 6}, {N, 0}, {R, 7},
                                                             {B, 3}, {R, 8}, {N, 1}, {R, 9}, {B, 4}};
    EXPECT_EQ(Sequence(service, 0, 16), expected);
    // The service reads the loop settings at each call, so the change reaches the existing
    // service, and the settings have to outlive it.
    loop.FirstCycle.clear();  // everything from the second cycle
    EXPECT_EQ(Sequence(service, 0, 1), (std::vector<std::pair<LevelType, int>>{{R, 0}, {N, 0}}));
}

TEST(LevelsServiceTest, LevelDataComesFromTheTypesBundleAndFirstCycleEndsWithItsList) {
    LevelsSettings settings;
    settings.RegularLevels = Levels(4, 100);
    settings.BossLevels = Levels(2, 200);
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService service(settings, loop);
    EXPECT_THROW(service.GetLevelData(0), std::logic_error);  // before Initialize
    service.Initialize();
    EXPECT_EQ(service.GetLevelData(0).ID, 100);
    // Level 2 is the first boss, so index 0 of the boss list.
    EXPECT_EQ(service.GetLevelData(2).ID, 200);
    EXPECT_EQ(service.GetLevelData(4).ID, 103);   // regular index 3
    EXPECT_TRUE(service.IsFirstCycle(4, R));
    EXPECT_FALSE(service.IsFirstCycle(8, R));     // regular index 4: looped
    EXPECT_EQ(service.GetLevelData(8).ID, 100);   // loop entry 0
    try {
        service.GetLevelData(6);  // a bonus level, and no bonus levels are authored
        // Reached when nothing was thrown; FAIL reports that and leaves the test.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("level 6: the Bonus list has no level to play"));
    }
}

TEST(LevelsSettingsTest, ShippedLoopsReadAndAuthoringKeepsIds) {
    const auto levels = qv::ReadRecordFile<LevelsSettings>(QV_SOURCE_DIR "/content/settings/LevelsSettings.json");
    EXPECT_EQ(levels.RegularLoopStep, 3);
    const auto loop = qv::ReadRecordFile<DefaultLevelsLoopSettings>(QV_SOURCE_DIR "/content/settings/DefaultLevelsLoopSettings.json");
    EXPECT_EQ(loop.GymCycleSize, 13);
    const auto advanced = qv::ReadRecordFile<AdvancedLevelsLoopSettings>(QV_SOURCE_DIR "/content/settings/AdvancedLevelsLoopSettings.json");
    EXPECT_EQ(advanced.FirstCycleLevelsCount(), 9);
    // The second cycle is what repeats forever, so an empty one is refused on reading, as is a
    // name that is no level type.
    EXPECT_THROW(qv::FromJson<AdvancedLevelsLoopSettings>(qv::Json::Parse(R"({"SecondCycle": []})")), qv::RecordError);
    EXPECT_THROW(qv::FromJson<AdvancedLevelsLoopSettings>(qv::Json::Parse(R"({"SecondCycle": ["Regullar"]})")), qv::RecordError);
    try {
        qv::FromJson<AdvancedLevelsLoopSettings>(qv::Json::Parse(R"({"FirstCycle": ["Regular", "Creative"], "SecondCycle": ["Regular"]})"));
        // Unlike FAIL this doesn't return, so the checks on saving by ID still run.
        ADD_FAILURE() << "a Creative level was let into the loop";
    } catch (const qv::RecordError& e) {
        EXPECT_THAT(e.what(), HasSubstr("FirstCycle: must not hold Creative"));
    }

    LevelsSettings settings;
    settings.BonusLevels = Levels(2, 1);
    LevelData edited;
    edited.ID = 2;
    edited.IsTutorial = true;
    // An ID already in the list replaces its entry in place, here the one at index 1, and a new ID
    // goes to the end. Saving under Unknown adds nothing, so the two levels become three.
    settings.SaveLevelByID(edited, N, 2);
    LevelData added;
    added.ID = 9;
    settings.SaveLevelByID(added, N, 9);
    settings.SaveLevelByID(added, LevelType::Unknown, 9);
    ASSERT_EQ(settings.BonusLevels.size(), 3u);
    EXPECT_TRUE(settings.BonusLevels[1].IsTutorial);
    settings.UpdateNames();
    // The name follows the ID, 9, and not the position, 2.
    EXPECT_EQ(settings.BonusLevels[2].Name, "Level_9");
}

}  // namespace
}  // namespace Game::test
