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
    EXPECT_FLOAT_EQ(battle.GetDamage(0, LevelType::Gym, MonsterSize::Large), 3);
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Gym, MonsterSize::Large), 10);
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Gym, MonsterSize::Medium), 15);
    EXPECT_FLOAT_EQ(battle.GetDamage(5, LevelType::Regular, MonsterSize::Medium), 10);

    WinPopupSettings win;
    EXPECT_THROW(win.GetGaugeMultiplier(0), std::logic_error);
    win.GaugeWedges = {{3, 10}, {2, 30}, {1, 90}};
    EXPECT_FLOAT_EQ(win.GetGaugeMultiplier(-20), 2);
    EXPECT_FLOAT_EQ(win.GetGaugeMultiplier(120), 1);

    CitySettings city;
    city.Spacing = 10, city.ClipPlane = 200, city.GridSize = 5;
    EXPECT_FLOAT_EQ(city.PatternSize(), 110);
    EXPECT_EQ(city.PatternGridSize(), 10);
    EXPECT_EQ(city.TotalPatterns(), 25);

    GameLoopSettings loop;
    loop.WinDelay = 1, loop.BonusWinDelay = 2, loop.BossWinDelay = 3, loop.FailDelay = 4, loop.BossFailDelay = 5;
    EXPECT_FLOAT_EQ(loop.GetWinDelay(LevelType::Gym), 1);
    EXPECT_FLOAT_EQ(loop.GetWinDelay(LevelType::Bonus), 2);
    EXPECT_FLOAT_EQ(loop.GetFailDelay(LevelType::Boss), 5);

    ConfettiSettings confetti;
    confetti._bossPreset.Interval = 0.3f;
    EXPECT_FLOAT_EQ(confetti.GetPreset(LevelType::Boss)->Interval, 0.3f);
    EXPECT_FLOAT_EQ(confetti.GetPreset(LevelType::Creative)->Delay, 0.5f);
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
    EXPECT_THROW(qv::FromJson<CitySettings>(qv::Json::Parse(R"({"GridSize": 1})")), qv::RecordError);
    EXPECT_THROW(qv::FromJson<BattleSettings>(qv::Json::Parse(R"({"PauseDelay": 1, "ShotDuration": 2})")), qv::RecordError);
    EXPECT_THROW(qv::FromJson<GameLoopSettings>(qv::Json::Parse(R"({"FailDelay": -1})")), qv::RecordError);
}

}  // namespace
}  // namespace Game::test

#include "game/foundation/settings/MonstersServiceSettings.h"

namespace Game::test {
namespace {

template <class T>
void ReadShipped(const char* name) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(qv::ReadRecordFile<T>(std::string(QV_SOURCE_DIR "/content/settings/") + name));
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

}  // namespace
}  // namespace Game::test
