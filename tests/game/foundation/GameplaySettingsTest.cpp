/*
 * Checks the gameplay settings records: the values they pick by level type, size or angle, the
 * rules that refuse bad input, and whether the shipped files arrive whole. For the shipped files,
 * a record is read, written back to JSON and compared with the authored text by a recursive walk
 * that names the first difference. The broken-rule tests feed small JSON texts to the reader and
 * match the field named in the error. The enemy team test instead swaps one table inside the
 * shipped file.
 */
#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/CitySettings.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/foundation/settings/WinPopupSettings.h"

#include <gmock/gmock.h>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

TEST(GameplaySettingsTest, OperationsPickByLevelTypeSizeAndAngle) {
    BattleSettings battle;
    battle.RegularDamageValue = 10;
    battle.FirstLevelDamageValue = 3;
    battle.GymDamageCoefficients = {1, 1.5f};
    // Level index 0 uses the first-level damage even in a gym, and no coefficient applies to it.
    EXPECT_FLOAT_EQ(battle.GetDamage(0, LevelType::Gym, MonsterSize::Large), 3);
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Gym, MonsterSize::Large), 10);
    // The gym coefficient for a medium monster is 1.5, so 10 becomes 15. On the regular level
    // below, the same monster deals the plain 10.
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Gym, MonsterSize::Medium), 15);
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Regular, MonsterSize::Medium), 10);

    WinPopupSettings win;
    // A default record has no wedges, and asking it for a multiplier throws instead of reading an
    // empty list.
    EXPECT_THROW(win.GetGaugeMultiplier(0), std::logic_error);
    // Each wedge holds a multiplier and its largest angle. The sign is ignored: -20 is past 10 but
    // within 30 and gives 2. An angle beyond the last wedge, such as 120, still gets the last
    // multiplier.
    win.GaugeWedges = {{3, 10}, {2, 30}, {1, 90}};
    EXPECT_FLOAT_EQ(win.GetGaugeMultiplier(-20), 2);
    EXPECT_FLOAT_EQ(win.GetGaugeMultiplier(120), 1);

    CitySettings city;
    city.Spacing = 10, city.ClipPlane = 200, city.GridSize = 5;
    EXPECT_FLOAT_EQ(city.PatternSize(), 110);
    EXPECT_EQ(city.PatternGridSize(), 10);
    EXPECT_EQ(city.TotalPatterns(), 25);

    GameLoopSettings loop;
    // Five different values, so that a delay taken from the wrong field shows. A gym win has no
    // delay of its own and uses WinDelay.
    loop.WinDelay = 1, loop.BonusWinDelay = 2, loop.BossWinDelay = 3, loop.FailDelay = 4, loop.BossFailDelay = 5;
    EXPECT_FLOAT_EQ(loop.GetWinDelay(LevelType::Gym), 1);
    EXPECT_FLOAT_EQ(loop.GetWinDelay(LevelType::Bonus), 2);
    EXPECT_FLOAT_EQ(loop.GetFailDelay(LevelType::Boss), 5);

    ConfettiSettings confetti;
    confetti._bossPreset.Interval = 0.3f;
    EXPECT_FLOAT_EQ(confetti.GetPreset(LevelType::Boss)->Interval, 0.3f);
    EXPECT_FLOAT_EQ(confetti.GetPreset(LevelType::Creative)->Delay, 0.5f);
    // A gym level has no preset, so callers must test the result before using it.
    EXPECT_FALSE(confetti.GetPreset(LevelType::Gym));
}

TEST(GameplaySettingsTest, BrokenRulesAreNamed) {
    const std::pair<const char*, const char*> broken[] = {
        {R"({"GaugeWedges": [{"Multiplier": 2, "MaxAngle": 30}, {"Multiplier": 3, "MaxAngle": 10}]})", "GaugeWedges[1].MaxAngle: wedges must ascend"},
        {R"({"GaugeWedges": []})", "GaugeWedges: must hold at least one wedge"},
    };
    for (auto [text, message] : broken) {
        try {
            qv::FromJson<WinPopupSettings>(qv::Json::Parse(text), "WinPopupSettings.json");
            ADD_FAILURE() << text;
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
    // These three check only that reading throws, not which field the error names.
    EXPECT_THROW(qv::FromJson<CitySettings>(qv::Json::Parse(R"({"GridSize": 1})")), qv::RecordError);
    EXPECT_THROW(qv::FromJson<BattleSettings>(qv::Json::Parse(R"({"PauseDelay": 1, "ShotDuration": 2})")), qv::RecordError);
    EXPECT_THROW(qv::FromJson<GameLoopSettings>(qv::Json::Parse(R"({"FailDelay": -1})")), qv::RecordError);
}

}  // namespace
}  // namespace Game::test

#include "game/foundation/settings/MonstersServiceSettings.h"

namespace Game::test {
namespace {

/// Whether every value the file gives reached the record: `read` (the record written back) holds each member
/// of `authored` with the same value, numbers to float precision. Names the first that differs.
::testing::AssertionResult Holds(const qv::Json& read, const qv::Json& authored, const std::string& path) {
    // The kind of the authored value decides the comparison. A number that differs too much does
    // not return here but falls through to the failure at the end, which prints both values.
    if (authored.IsNumber()) {
        // The tolerance grows with the value, and the added 1 keeps it above zero for an authored
        // 0. Around 0.1 it is about 0.0000011, enough for a decimal that was stored as a float.
        if (read.IsNumber() && std::abs(read.AsDouble() - authored.AsDouble()) <= 1e-6 * (1 + std::abs(authored.AsDouble())))
            return ::testing::AssertionSuccess();
    } else if (authored.IsObject()) {
        if (!read.IsObject()) return ::testing::AssertionFailure() << path << ": not an object when read";
        // Walks the authored members only, so defaults that the record adds when written back are
        // no difference.
        for (const auto& [key, value] : authored.AsObject()) {
            const qv::Json* member = read.Find(key);
            if (!member) return ::testing::AssertionFailure() << path << "." << key << ": not read";
            // The path grows on the way down, as in File.json.Table[1].Range, and the first
            // failure is passed up unchanged.
            if (auto held = Holds(*member, value, path + "." + key); !held) return held;
        }
        return ::testing::AssertionSuccess();
    } else if (authored.IsArray()) {
        // Lengths must match before the loop below indexes both arrays together.
        if (!read.IsArray() || read.AsArray().size() != authored.AsArray().size())
            return ::testing::AssertionFailure() << path << ": array read with another length";
        for (size_t i = 0; i < authored.AsArray().size(); ++i)
            if (auto held = Holds(read.AsArray()[i], authored.AsArray()[i], path + "[" + std::to_string(i) + "]"); !held)
                return held;
        return ::testing::AssertionSuccess();
    } else if (read == authored) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << path << ": authored " << authored.Dump() << ", read " << read.Dump();
}

// Returns void because the ASSERT macros leave the function with a plain return. They end only
// this call, so the files after a bad one are still checked.
template <class T>
void ReadShipped(const char* name) {
    SCOPED_TRACE(name);
    const std::string file = std::string(QV_SOURCE_DIR "/content/settings/") + name;
    // Declared outside the macro, whose statement has its own scope, so that the record can be
    // compared below.
    T record;
    ASSERT_NO_THROW(record = qv::ReadRecordFile<T>(file));
    const qv::Json authored = qv::Json::Parse(qv::ReadTextFile(file));
    ASSERT_TRUE(authored.IsObject());
    EXPECT_FALSE(authored.AsObject().empty()) << "an empty file would ship nothing but defaults";
    // Compares the written-back record with the raw text, so a value that was accepted but not
    // kept is found.
    EXPECT_TRUE(Holds(qv::ToJson(record), authored, name));
}

TEST(GameplaySettingsTest, EveryShippedSettingsFileReads) {
    ReadShipped<GameLoopSettings>("GameLoopSettings.json");
    ReadShipped<BattleSettings>("BattleSettings.json");
    ReadShipped<WinPopupSettings>("WinPopupSettings.json");
    ReadShipped<CitySettings>("CitySettings.json");
    ReadShipped<ConfettiSettings>("ConfettiSettings.json");
    ReadShipped<SlowMoSettings>("SlowMoSettings.json");
    ReadShipped<TutorialSettings>("TutorialSettings.json");
    ReadShipped<GymLevelSettings>("GymLevelSettings.json");
}

TEST(GameplaySettingsTest, EnemyTeamsNeverGrowWeakerAlongTheLevels) {
    const std::string file = QV_SOURCE_DIR "/content/settings/MonstersServiceSettings.json";
    EXPECT_NO_THROW(qv::ReadRecordFile<MonstersServiceSettings>(file));
    // The minimum may not fall from 4 to 3, and MaxLevel may not repeat 40. The range rule gives
    // one message for three mistakes: a minimum above the maximum, one below 3, and a maximum
    // above 9.
    const std::pair<const char*, const char*> broken[] = {
        {R"([{"MaxLevel": 10, "Range": {"Min": 4, "Max": 5}}, {"MaxLevel": 40, "Range": {"Min": 3, "Max": 5}}])",
         "BossTeamDifficulty[1].Range: must not fall below the entry before"},
        {R"([{"MaxLevel": 40, "Range": {"Min": 3, "Max": 4}}, {"MaxLevel": 40, "Range": {"Min": 4, "Max": 5}}])",
         "BossTeamDifficulty[1].MaxLevel: must rise from entry to entry"},
        {R"([{"MaxLevel": 10, "Range": {"Min": 5, "Max": 4}}])", "BossTeamDifficulty[0].Range: must lie within 3 to 9"},
        {R"([{"MaxLevel": 10, "Range": {"Min": 2, "Max": 4}}])", "BossTeamDifficulty[0].Range: must lie within 3 to 9"},
        {R"([{"MaxLevel": 10, "Range": {"Min": 8, "Max": 10}}])", "BossTeamDifficulty[0].Range: must lie within 3 to 9"},
    };
    for (auto [table, message] : broken) {
        // The shipped file is parsed afresh for each case and only this table is replaced. The
        // check above showed that the file reads, so an error must come from the table.
        qv::Json settings = qv::Json::Parse(qv::ReadTextFile(file));
        settings["BossTeamDifficulty"] = qv::Json::Parse(table);
        try {
            qv::FromJson<MonstersServiceSettings>(settings, "MonstersServiceSettings.json");
            ADD_FAILURE() << table;
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

}  // namespace
}  // namespace Game::test
