/*
 * Checks the reading of level files, from JSON text to positions in the world, and the rules a
 * level must keep. Some tests read the game's own files and settings from the source tree and play
 * through the campaign in order; the others write small files to a temporary folder. Those start
 * from one valid level and replace a piece of its text, so an error can be traced to that change.
 * Broken input is expected to end in a RecordError whose message names the file, the field and the
 * rule.
 */
#include "game/gameplay/level/LevelFile.h"

#include "game/foundation/services/BaseLevelsService.h"
#include "game/gameplay/effects/EnvironmentLooks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Game::test::level {
namespace {

namespace fs = std::filesystem;

// The source folder is fixed at build time, so the tests find the files whatever directory they
// are run from.
const fs::path kLevels = fs::path(QV_SOURCE_DIR) / "content/levels";

// Takes the permitted look names from the environment settings, so a level file that names a look
// missing there is rejected.
LevelRules ShippedRules() {
    LevelRules rules;
    rules.Looks = LookNames(qv::ReadRecordFile<EnvironmentSettings>(fs::path(QV_SOURCE_DIR) / "content/settings/EnvironmentSettings.json"));
    return rules;
}

/// A small valid level; each case breaks one thing in it.
const char* kValid = R"({
  "Type": "Regular", "ID": 9, "Name": "Test Run", "Idea": "A saw after the chest.", "MaxSquadSize": 2,
  "Track": [{"Direction": "None", "Distance": 40}, {"Direction": "Right", "Distance": 10}, {"Direction": "None", "Distance": 30}],
  "Gates": [{"Color": "Blue", "MonsterIndex": "First", "Distance": 10}],
  "EvoGates": [{"Type": "Upgrade", "Distance": 30}],
  "ChestGates": [{"Distance": 20, "Capacity": 2, "Rewards": 15}],
  "Obstacles": [{"Type": "Saw", "Distance": 60, "Offset": 1}],
  "Pickups": [{"Type": "Gem", "Distance": 14, "Count": 3, "Step": 2, "Offset": -1, "ToOffset": 1, "Arc": 0.5}],
  "SkinPlaceholder": {"Distance": 25, "Offset": 2}
})";

class LevelFileTest : public ::testing::Test {
protected:
    // Process id and test name keep tests that run side by side in different folders. Whatever an
    // earlier run left under the same name is removed first, since a stray level file would be
    // loaded along with the new ones.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 fmt::format("qv-levels-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The stream is a temporary that is closed at the end of its statement, so the text is on file
    // before the path is returned. An existing file of that name is replaced.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    /// The valid level with `from` replaced by `to`.
    static std::string Broken(const std::string& from, const std::string& to) {
        std::string text = kValid;
        // Only the first match is replaced, so a pattern needs enough context to hit the right
        // place: "Distance" alone would hit the track. If the pattern is missing, the check
        // reports it and the replace then throws, so a stale case cannot pass unnoticed.
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }
    fs::path folder;
};

TEST_F(LevelFileTest, TheShippedLevelsLoadAndLoopOverEveryLevel) {
    LevelsSettings settings;
    LoadLevelFiles(kLevels, settings, ShippedRules());
    ASSERT_GE(settings.RegularLevels.size(), 5u);
    std::set<std::string> skies;
    for (const LevelData& level : settings.RegularLevels) {
        skies.insert(level.SkyLook);
        EXPECT_FALSE(level.Gates.empty()) << level.Name;
        // Tracks begin at the origin and, by the next check, stay flat at height 0.
        EXPECT_EQ(level.Spline.Points.front(), qv::Vec3(0));
        for (const qv::Vec3& p : level.Spline.Points) EXPECT_EQ(p.y, 0) << level.Name;
    }
    EXPECT_EQ(skies.size(), 5u);  // every look is used
}

/// What a level shows the player, by kind: a kind not met before is new to the player there.
struct Kinds {
    std::set<std::string> hazards, gates, looks;
};

// Collects the kinds as names in sets, so ten saws count as one kind. The prefixes keep names from
// different lists apart where they share a set, as with a small monster gate or medium spikes. An
// evolution gate that moves counts as another kind than a still one, and a look used for both sky
// and road counts once.
Kinds KindsOf(const LevelData& level) {
    Kinds kinds;
    for (const ObstacleLevelData& o : level.Obstacles) kinds.hazards.insert(std::string(qv::EnumName(o.Type)));
    for (const SpikesData& s : level.Spikes) kinds.hazards.insert("Spikes" + std::string(qv::EnumName(s.Size)));
    for (const MonsterGateLevelData& g : level.Gates) kinds.gates.insert("Monster" + std::string(qv::EnumName(g.MonsterSize)));
    for (const EvoGateLevelData& g : level.EvoGates)
        kinds.gates.insert(std::string(qv::EnumName(g.Type)) + (g.IsMovable ? "Moving" : ""));
    if (!level.ChestGates.empty()) kinds.gates.insert("Chest");
    for (const ObjectLevelData& o : level.Objects)
        if (o.Type == LevelObjectType::HealGate) kinds.gates.insert("Heal");
    kinds.looks = {level.SkyLook, level.RoadLook};
    return kinds;
}

TEST_F(LevelFileTest, TheCampaignIntroducesEachKindAloneOverItsFirstCycle) {
    // The settings file is read first because it decides how the lists are looped; the level files
    // are then added to it.
    LevelsSettings settings = qv::ReadRecordFile<LevelsSettings>(fs::path(QV_SOURCE_DIR) / "content/settings/LevelsSettings.json");
    LoadLevelFiles(kLevels, settings, ShippedRules());
    EXPECT_GE(settings.RegularLevels.size(), 30u);
    for (LevelType type : {LevelType::Boss, LevelType::Bonus, LevelType::Gym}) EXPECT_GE(settings.Levels(type)->size(), 6u);
    // The order below comes from the default service, so it would not be the campaign's if the
    // advanced loop were chosen. The test stops here in that case.
    ASSERT_FALSE(settings.IsAdvancedLevelsLoop) << "the campaign's order is read through the default loop";
    const auto loop = qv::ReadRecordFile<DefaultLevelsLoopSettings>(fs::path(QV_SOURCE_DIR) / "content/settings/DefaultLevelsLoopSettings.json");
    DefaultLevelsService service(settings, loop);
    service.Initialize();

    // In the order the player meets them: the first level sets the basics, and each later one brings at most
    // one new hazard, one new gate and one new look, until every list has been played through once.
    Kinds seen;
    std::set<std::string> names;
    int firstCycleLevels = 0;
    // The bound of 400 only has to be large enough for every list to be played once, and the count
    // after the loop fails if it is not.
    for (int number = 0; number < 400; ++number) {
        const LevelType type = service.GetLevelType(number);
        // Lists differ in length, so a short one may repeat while a long one is still in its first
        // pass. Repeated levels are left out and the loop goes on.
        if (!service.IsFirstCycle(number, type)) continue;
        ++firstCycleLevels;
        const LevelData& level = service.GetLevelData(number);
        // The insert reports false for a name that is already in the set.
        EXPECT_TRUE(names.insert(level.Name).second) << "two levels are called " << level.Name;
        const Kinds kinds = KindsOf(level);
        // Hazards, gates and looks are limited separately, so one level may bring a new one of
        // each.
        for (auto [met, shown, what] : {std::tuple{&seen.hazards, &kinds.hazards, "hazards"}, {&seen.gates, &kinds.gates, "gates"},
                                        {&seen.looks, &kinds.looks, "looks"}}) {
            std::vector<std::string> fresh;
            for (const std::string& kind : *shown)
                if (met->insert(kind).second) fresh.push_back(kind);
            // Level 0 is spared the limit, but its kinds have been added to the seen ones above,
            // so they are not new later on.
            if (number > 0) EXPECT_LE(fresh.size(), 1u) << "level " << number << " (" << level.Name << ") brings new " << what;
        }
    }
    // Equality means that each level of all four lists came up within its first cycle: none was
    // skipped by the loop.
    EXPECT_EQ(static_cast<size_t>(firstCycleLevels), settings.RegularLevels.size() + settings.BossLevels.size() +
                                                         settings.BonusLevels.size() + settings.GymLevels.size());
    // By the end of the first cycle every kind the game builds has been met.
    EXPECT_EQ(seen.hazards.size(), 7u + 3u);
    EXPECT_EQ(seen.looks.size(), ShippedRules().Looks.size());
}

TEST_F(LevelFileTest, PlacesFollowTheTrackByDistanceAndOffset) {
    const LevelFile file = ReadLevelFile(Write("Regular_09.json", kValid));
    const LevelData data = file.ToLevelData();
    // On the first straight: distance is z, offset is x.
    EXPECT_NEAR(data.Gates[0].Position.z, 10, 1e-3);
    EXPECT_NEAR(data.Gates[0].Position.x, 0, 1e-3);
    // Count 3 with step 2 puts the gems at distances 14, 16 and 18. Their offsets run from -1 to
    // 1, and the arc of 0.5 is added in full to the middle one, which would otherwise lie at 0.
    ASSERT_EQ(data.Objects.size(), 3u);
    EXPECT_NEAR(data.Objects[0].Position.x, -1, 1e-3);   // from the left
    EXPECT_NEAR(data.Objects[1].Position.x, 0.5f, 1e-3);  // bowed by the arc at the middle
    EXPECT_NEAR(data.Objects[2].Position.x, 1, 1e-3);
    // After the right turn (radius 10) the track heads +x, so its right is -z and the obstacle at offset 1 lies below the road's line.
    const qv::Spline spline = file.BuildSpline();
    // A quarter circle of radius 10 is 5 * pi, about 15.7 m, so the track is about 85.7 m long.
    // The tolerance leaves room for how closely the curve follows the circle.
    EXPECT_NEAR(spline.Length(), 40 + qv::kPi * 5 + 30, 0.5);
    // The turn ends at x = 10, z = 50. At distance 60 the obstacle is 60 - 40 - 15.7 = 4.3 m past
    // that point, which gives x = 14.3, and its offset of 1 to the right gives z = 49.
    EXPECT_NEAR(data.Obstacles[0].Position.x, 10 + (60 - 40 - qv::kPi * 5), 0.3);
    EXPECT_NEAR(data.Obstacles[0].Position.z, 50 - 1, 0.1);
    // The rotation follows the heading too: after the right turn a placed object faces +x, a yaw
    // of 90 degrees.
    EXPECT_NEAR(qv::QuatToEuler(data.Obstacles[0].Rotation).y, 90, 0.5);
    EXPECT_NEAR(data.SkinPlaceholder.Position.x, 2, 1e-3);
}

TEST_F(LevelFileTest, BrokenLevelsNameTheFileTheFieldAndTheRule) {
    struct Case {
        std::string from, to, message;
    };
    // The cases lean on the distances in the valid level: evolution gate at 30, chest gate at 20,
    // saw at 60. A saw moved to 33 is 3 m past the gate and inside the 6 m, a chest gate moved to
    // 55 leaves 5 m of the required 10, and a gem moved to 10 lands on the monster at the first
    // gate. Lists are counted from 0 in the messages, so Track[2] is the last run.
    const Case cases[] = {
        {R"("Distance": 30}])", R"("Distance": 3}])", "Track[2]: must be a straight run of at least 12 m into the arena"},
        {R"({"Direction": "None", "Distance": 30})", R"({"Direction": "Left", "Distance": 30})", "Track[2]: must be a straight"},
        {R"({"Direction": "None", "Distance": 30}])", R"({"Direction": "None", "Distance": 30}, {"Direction": "Left", "Distance": 10}, {"Direction": "None", "Distance": 20}])",
         "Track[3].Direction: must turn a quarter round from the heading Right"},
        {R"("Offset": 1})", R"("Offset": 2.9})", "Obstacles[0].Offset: must lie within 2.4 m"},
        {R"("Type": "Saw", "Distance": 60)", R"("Type": "Saw", "Distance": 33)", "Obstacles[0].Distance: must not stand within 6 m after EvoGates[0]"},
        {R"("Type": "Saw", "Distance": 60)", R"("Type": "Saw", "Distance": 80)", "Obstacles[0].Distance: must lie on the track"},
        {R"("Type": "Saw")", R"("Type": "Unknown")", "Obstacles[0].Type: must name an obstacle kind"},
        {R"("Rewards": 15)", R"("Rewards": 12)", "ChestGates[0].Rewards: must be a positive multiple of 5"},
        {R"("Capacity": 2)", R"("Capacity": 0)", "ChestGates[0].Capacity: must be at least 1"},
        {R"({"Distance": 20, "Capacity")", R"({"Distance": 55, "Capacity")", "ChestGates[0].Distance: must lie at least 10 m before Obstacles[0]"},
        {R"("Type": "Upgrade")", R"("Type": "Chargeable")", "EvoGates[0].Capacity: must be at least 1 for a chargeable gate"},
        {R"("MonsterIndex": "First")", R"("MonsterIndex": "Fourth")", "Gates[0].MonsterIndex: must be below the 3 monsters owned"},
        {R"("Distance": 10}])", R"("Distance": 10}, {"MonsterIndex": "First", "Distance": 36}])", "Gates[1].MonsterIndex: must differ from Gates[0]'s"},
        {R"("MaxSquadSize": 2)", R"("MaxSquadSize": 1)", "MaxSquadSize: must be 2 or 3"},
        {R"("Pickups": [{"Type": "Gem", "Distance": 14)", R"("Pickups": [{"Type": "Gem", "Distance": 10)", "Pickups[0].Distance: object 0 must stay 1.6 m clear of the monster waiting in Gates[0]"},
        {R"("Type": "Gem")", R"("Type": "Arena")", "Pickups: must place no middle arena on a Regular level"},
        {R"("Type": "Regular")", R"("Type": "Bonus")", "Obstacles: must be empty on a bonus level"},
        {R"("Type": "Regular")", R"("Type": "Boss")", "Pickups: must place at least four upgraders on a boss level"},
        {R"("Type": "Regular")", R"("Type": "Gym")", "Pickups: must place exactly two middle arenas on a gym level"},
        {R"("SkinPlaceholder": {"Distance": 25)", R"("SkinPlaceholder": {"Distance": 0)", "SkinPlaceholder.Distance: must lie off the origin"},
        {R"("Pickups": [)", R"("Spikes": [{"Distance": 25, "Offset": 1}], "Pickups": [)", "ChestGates[0].Distance: must lie at least 10 m before Spikes[0]"},
        {R"("Pickups": [)", R"("Pickups": [{"Type": "Arena", "Distance": 26}, )", "ChestGates[0].Distance: must lie at least 10 m before the middle arena of Pickups[0]"},
        {R"("Pickups": [)", R"("Pickups": [{"Type": "Arena", "Distance": 40}, {"Type": "Arena", "Distance": 56}, )", "Obstacles[0].Distance: must not stand within 6 m after the middle arena of Pickups[1]"},
        {R"("Name": "Test Run", )", "", "Name: must name the level"},
        {R"("Idea": "A saw after the chest.")", R"("Idea": "A saw\nafter the chest.")", "Idea: must say the level's idea in one line"},
        {R"("ID": 9)", R"("ID": 9, "Colour": 1)", "Colour"},  // unknown keys are errors too
        {R"("ID": 9)", R"("ID": 9, "SkyLook": "Dawn", "RoadLook": "Noon")", R"(RoadLook: names the look "Noon", which is none of Dawn, Dusk)"},
    };
    LevelRules rules;
    // The valid level names no look, so this list matters only to the case that does. There Dawn
    // is accepted and Noon is reported.
    rules.Looks = {"Dawn", "Dusk"};
    for (const Case& c : cases) {
        // Every case overwrites the same file, so only the current one is read.
        const fs::path path = Write("Regular_09.json", Broken(c.from, c.to));
        try {
            ReadLevelFile(path, rules);
            // Reached only when the reading did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(path.string())) << c.message;
            // Only a part of the message is compared, so the expected text may leave out the path,
            // which is checked separately above.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
}

TEST_F(LevelFileTest, APlayedListMustLoopOverEveryLevel) {
    LevelsSettings settings;
    // Two levels and a step of 2 share the factor 2: from level 0 the step leads back to 0, and
    // level 1 would never be played.
    settings.RegularLoopStep = 2;
    Write("a.json", kValid);
    // The second file needs its own ID, or the load would fail for the duplicate instead of for
    // the loop step.
    Write("b.json", Broken(R"("ID": 9)", R"("ID": 10)"));
    try {
        LoadLevelFiles(folder, settings);
        FAIL();
    } catch (const qv::RecordError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("2 non-tutorial levels share a factor with the loop step 2"));
    }

    LevelsSettings tutorials;
    // The second file is not a tutorial and has to go, so that the list holds tutorials only and
    // nothing is left to loop over.
    fs::remove(folder / "b.json");
    Write("a.json", Broken(R"("ID": 9)", R"("ID": 9, "IsTutorial": true)"));
    EXPECT_THROW(LoadLevelFiles(folder, tutorials), qv::RecordError);

    // Each part starts from fresh settings, so levels or loop steps from an earlier load cannot
    // affect it.
    LevelsSettings twice;
    Write("a.json", kValid);
    // Same content under another file name: IDs must be unique among the levels of a type,
    // whatever the files are called.
    Write("b.json", kValid);
    try {
        LoadLevelFiles(folder, twice);
        FAIL();
    } catch (const qv::RecordError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("ID: 9 is taken by another Regular level"));
    }
}

}  // namespace
}  // namespace Game::test::level
