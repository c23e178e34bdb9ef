/*
 * Checks the numbers behind the economy: wall multipliers, upgrade prices, level rewards, and the
 * rules that settings must keep within one file and across several. The multiplier service turns
 * the power level and the squad's power into a target, and the price and reward services build on
 * it. The services read the model and settings at each call, so tests build them once and then
 * change those inputs. The settings tests start from valid values, break one rule at a time and
 * look for the field's name in the error.
 */
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/RewardsService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/DailyGiftsSettings.h"
#include "game/foundation/settings/EconomyRules.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/foundation/settings/TimingRules.h"
#include "game/foundation/settings/WallsSettings.h"
#include "game/foundation/utilities/FloatCompareExtensions.h"

#include "StoreFixture.h"

#include <gmock/gmock.h>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

class EconomyTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Amounts from 1000 up are cut to tens and smaller ones to whole units. The highest
        // threshold comes first.
        settings.RoundRule = {{1000, 10}, {0, 1}};
        model = std::make_unique<GameModel>(*storage);
    }
    // Returns the same shared monster that the model holds, so a test can change its size or state
    // afterwards and the services see it.
    std::shared_ptr<MonsterData> AddSquadMonster(MonsterSize size, MonsterState state = MonsterState::Running) {
        auto monster = std::make_shared<MonsterData>(MonsterData{MonsterType::Bat, nullptr, std::make_shared<MonsterModel>(MonsterType::Bat)});
        monster->Model->Size = size;
        monster->Model->State = state;
        model->SquadMonsters.push_back(monster);
        return monster;
    }

    UpgradesSettings settings;  // 1.2, 0.2, 10 walls: maximum 3.0 over a length of 1.8
    std::unique_ptr<GameModel> model;
};

TEST_F(EconomyTest, TargetsLieOnTheStepGridBetweenTheLowestWallAndTheUpgradeLevel) {
    struct Case {
        int powerLevel;
        float power;
        float levelMultiplier, maximum, minimum, target;
    };
    // The level multiplier is 1.2 + 0.2 * level. The maximum is the larger of that and 3.0, and
    // the minimum lies 1.8 below the maximum: level 10 gives 3.2 and 1.4. The target moves from
    // the minimum to the level multiplier with power, then settles on the 0.2 grid: level 5 at
    // 0.75 gives 1.95, which becomes 2.0.
    const Case cases[] = {
        {1, 0, 1.4f, 3.0f, 1.2f, 1.2f},
        {1, 1, 1.4f, 3.0f, 1.2f, 1.4f},
        {5, 0.75f, 2.2f, 3.0f, 1.2f, 2.0f},
        {10, 1, 3.2f, 3.2f, 1.4f, 3.2f},
        {10, 2, 3.2f, 3.2f, 1.4f, 3.2f},  // power beyond full earns no more
    };
    MultiplierService multipliers(*model, settings);
    // Three living monsters let the whole of Power count, so the table's power values reach the
    // formula unchanged.
    for (int i = 0; i < 3; ++i) AddSquadMonster(MonsterSize::Small);
    for (const Case& c : cases) {
        model->PowerLevel = c.powerLevel;
        model->Power = c.power;
        SCOPED_TRACE(testing::Message() << "power level " << c.powerLevel << ", power " << c.power);
        EXPECT_FLOAT_EQ(multipliers.GetMaxTargetMultiplier(), c.levelMultiplier);
        EXPECT_FLOAT_EQ(multipliers.GetMaxMultiplier(), c.maximum);
        EXPECT_FLOAT_EQ(multipliers.GetMinMultiplier(), c.minimum);
        EXPECT_FLOAT_EQ(multipliers.GetTargetMultiplier(), c.target);
    }
}

TEST_F(EconomyTest, PowerCountsLivingSquadMonstersOrTheCompanionsSize) {
    MultiplierService multipliers(*model, settings);
    model->Power = 0.9f;
    AddSquadMonster(MonsterSize::Small);
    AddSquadMonster(MonsterSize::Small, MonsterState::DeadOnBattle);
    AddSquadMonster(MonsterSize::Large);
    // Two of the three monsters are alive, which gives 0.9 * 2 / 3. On a regular level their size
    // makes no difference: the large one counts like the small one.
    EXPECT_FLOAT_EQ(multipliers.GetPower(), 0.6f);
    model->SquadMonsters.clear();
    EXPECT_FLOAT_EQ(multipliers.GetPower(), 0);

    model->LevelType = LevelType::Boss;
    EXPECT_FLOAT_EQ(multipliers.GetPower(), 0);  // a companion level before the companion joined
    auto companion = AddSquadMonster(MonsterSize::Small);
    // Here the size counts instead of the number: small, medium and large earn one, two and three
    // thirds of the 0.9.
    for (auto [size, power] : {std::pair{MonsterSize::Small, 0.3f}, {MonsterSize::Medium, 0.6f}, {MonsterSize::Large, 0.9f}}) {
        companion->Model->Size = size;
        EXPECT_FLOAT_EQ(multipliers.GetPower(), power) << qv::EnumName(size);
    }
}

TEST_F(EconomyTest, WallsSteppedDownOneByOneMeetTheTargetExactly) {
    // Subtracting 0.2 a hundred times in float drifts by more than the comparison tolerance; each step is
    // rounded to 0.1, so the wall the power earned is found however long the row.
    settings.TotalMultipliers = 100;
    MultiplierService multipliers(*model, settings);
    for (int i = 0; i < 3; ++i) AddSquadMonster(MonsterSize::Small);
    model->PowerLevel = 1;
    model->Power = 0;
    const float target = multipliers.GetTargetMultiplier();
    float wall = multipliers.GetMaxMultiplier();
    int blocking = 0;
    // With 100 walls the row starts at 1.2 + 99 * 0.2 = 21.0 and the target is 1.2. The loop steps
    // once more after the last wall, so it leaves wall at 1.0, one step below the target. The 99
    // walls from 21.0 down to 1.4 are above the target and block.
    for (int i = 0; i < settings.TotalMultipliers; ++i, wall = multipliers.GetPreviousMultiplier(wall))
        if (FloatCompareExtensions::Greater(wall, target)) ++blocking;
    EXPECT_FLOAT_EQ(wall + settings.MultiplierStep, target);
    EXPECT_EQ(blocking, settings.TotalMultipliers - 1);
}

TEST_F(EconomyTest, PricesAreTruncatedThenRoundedAndRewardsTruncated) {
    MultiplierService multipliers(*model, settings);
    UpgradesService upgrades(*model, settings, multipliers);
    RewardsService rewards(*model, multipliers);
    settings.PowerPriceBase = 100;
    // The price is the base times the level multiplier: 100 * 1.4. It is below 1000, so the rule
    // for tens does not touch it.
    EXPECT_EQ(upgrades.GetPowerPrice(1), 140);
    settings.PowerPriceBase = 1234.5f;
    EXPECT_EQ(upgrades.GetPowerPrice(1), 1720);  // 1.4 * 1234.5 = 1728.3, cut to tens
    model->PowerLevel = 3;
    // Without a level argument the current PowerLevel is used, here 3.
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Power), upgrades.GetPowerPrice(3));
    EXPECT_EQ(upgrades.GetBasePrice(), upgrades.GetPowerPrice(3));
    // An unknown upgrade type costs 0, with or without a level, instead of throwing.
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Unknown), 0);
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Unknown, 4), 0);

    model->PowerLevel = 2;  // target 1.6 at full power... power 0.5 of 1.2..1.6 is 1.4
    for (int i = 0; i < 3; ++i) AddSquadMonster(MonsterSize::Small);
    model->Power = 0.5f;
    model->GemsCounter = 37;
    EXPECT_FLOAT_EQ(multipliers.GetTargetMultiplier(), 1.4f);
    // 37 gems times the target of 1.4.
    EXPECT_EQ(rewards.GetDefaultLevelRewards(), 51);  // 51.8 truncated
    model->SetNoAdsPurchased();
    const WinPopupData data = rewards.GetWinPopupData();
    EXPECT_EQ(data.Rewards, 51);
    EXPECT_EQ(data.Multiplier, 2);
    EXPECT_FALSE(data.IsAdsAvailable);
    EXPECT_EQ(data.LevelType, LevelType::Regular);
}

TEST(UpgradesSettingsTest, TheShippedFileReadsAndBrokenRulesNameTheirField) {
    // Read from the source tree, so a change to the shipped values that moves the maximum or the
    // price format shows up here.
    const auto settings = qv::ReadRecordFile<UpgradesSettings>(QV_SOURCE_DIR "/content/settings/UpgradesSettings.json");
    EXPECT_FLOAT_EQ(settings.MaxBaseMultiplier(), 3.0f);
    EXPECT_EQ(settings.Formatter().Format(25000), "25K");

    // Each text gives only the keys it needs and leaves the others at their defaults, so the
    // messages depend on those too. MinBaseMultiplier 1.3 fails because it is no multiple of the
    // default step 0.2, and a base price of 0.1 fails because the first price would be 0.14.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"MultiplierStep": 0.25})", "MultiplierStep: must be a multiple of 0.1 above 0"},
        {R"({"MinBaseMultiplier": 1.3})", "MinBaseMultiplier: must be a multiple of MultiplierStep"},
        {R"({"TotalMultipliers": 0})", "TotalMultipliers: must be at least 1"},
        {R"({"RoundRule": [{"MinValue": 0, "Divider": 1}, {"MinValue": 100, "Divider": 10}]})", "RoundRule[1].MinValue"},
        {R"({"RoundRule": [{"MinValue": 0, "Divider": 0}]})", "Divider is 0"},
        {R"({"PowerPriceBase": 0.1, "RoundRule": [{"MinValue": 0, "Divider": 5}]})", "first price below 1"},
        {R"({"MultiplierSteps": 0.2})", "MultiplierSteps: unknown key"},
        // A price that reads "12.3K" must cost 12300: rounding no finer than the formatter shows.
        {R"({"PriceFormatter": [{"MinValue": 10000, "Divider": 1000, "Format": "{0:0.#}K"}, {"MinValue": 0, "Divider": 1, "Format": "{0:0}"}],
            "RoundRule": [{"MinValue": 1000, "Divider": 10}, {"MinValue": 0, "Divider": 1}]})",
         "RoundRule[0].Divider: rounds amounts from 10000 to 10, finer than PriceFormatter shows them (steps of 100)"},
        {R"({"PriceFormatter": [{"MinValue": 1000, "Divider": 1000, "Format": "{0:0}K"}, {"MinValue": 0, "Divider": 1, "Format": "{0:0}"}],
            "RoundRule": [{"MinValue": 0, "Divider": 1}]})",
         "RoundRule[0].Divider: rounds amounts from 1000 to 1"},
    };
    for (auto [text, message] : broken) {
        try {
            qv::FromJson<UpgradesSettings>(qv::Json::Parse(text), "UpgradesSettings.json");
            // Reached only when the reader accepted the broken text.
            ADD_FAILURE() << text << " was accepted";
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr("UpgradesSettings.json")) << text;
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
        }
    }
}

// The step is the divider over ten to the number of decimals: 1000 with one decimal gives 100, and
// 1000000 with two gives 10000. A plain {0} counts as no decimals, and a format without a
// placeholder gives 0.
TEST(EconomyRulesTest, ShownStepsFollowTheFormatsDecimals) {
    const std::pair<FormatRuleData, double> cases[] = {
        {{0, 1, "{0:0}"}, 1},          {{10000, 1000, "{0:0.#}K"}, 100}, {{1000000, 1000000, "{0:0.##}M"}, 10000},
        {{0, 1, "{0:0.0}"}, 0.1},      {{0, 1000, "{0}K"}, 1000},        {{0, 1, "none"}, 0},
    };
    for (const auto& [rule, step] : cases) EXPECT_DOUBLE_EQ(ShownStep(rule), step) << rule.Format;
}

/// What a check across settings files says of `settings`: empty when it passes.
std::string ErrorOf(void (*check)(const SettingsContainer&), const SettingsContainer& settings) {
    // Only a RecordError becomes text. Another kind of exception passes through and fails the
    // test.
    try {
        check(settings);
        return {};
    } catch (const qv::RecordError& e) {
        return e.what();
    }
}

TEST(EconomyRulesTest, AcrossFilesTheWallsMatchTheMultipliersAndTheFirstHatAndGiftPay) {
    // Each call builds a fresh valid set and applies one edit, so an error comes from that edit
    // and not from an earlier one. TotalWalls is 10 to match the default TotalMultipliers.
    auto check = [](auto edit) {
        SettingsContainer settings("settings");
        auto& upgrades = settings.Add<UpgradesSettings>();
        upgrades.RoundRule = {{0, 1}};
        settings.Add<WallsSettings>().TotalWalls = 10;
        auto& shop = settings.Add<SkinShopSettings>();
        shop.BasePriceMultiplier = 0.5f;
        auto& gifts = settings.Add<DailyGiftsSettings>();
        gifts.Rewards = {1, 2};
        edit(settings);
        return ErrorOf(CheckEconomyAcrossFiles, settings);
    };
    // The unedited set must pass, or the failures below would prove nothing.
    EXPECT_EQ(check([](SettingsContainer&) {}), "");
    EXPECT_THAT(check([](SettingsContainer& s) { s.Get<WallsSettings>().TotalWalls = 9; }),
                HasSubstr("UpgradesSettings.json: TotalMultipliers: must equal TotalWalls of WallsSettings.json (9)"));
    EXPECT_THAT(check([](SettingsContainer& s) { s.Get<SkinShopSettings>().BasePriceMultiplier = 0.0001f; }),
                HasSubstr("SkinShopSettings.json: BasePriceMultiplier: gives a first hat price below 1"));
    // The first gift still pays enough, so the message must point at index 1.
    EXPECT_THAT(check([](SettingsContainer& s) { s.Get<DailyGiftsSettings>().Rewards = {1, 0.001f}; }),
                HasSubstr("DailyGiftsSettings.json: Rewards[1]: pays less than 1 gem"));
}

TEST(TimingRulesTest, TheHeroFallsAfterTheShotAndTheSquadTurnsGreyBeforeTheLevelFails) {
    auto check = [](auto edit) {
        SettingsContainer settings("settings");
        auto& battle = settings.Add<BattleSettings>();
        battle.ShotDelay = 0.2f;
        battle.ShotDuration = 0.45f;
        battle.HeroLoosingDelay = 0.9f;
        auto& monsters = settings.Add<MonstersSettings>();
        monsters.DesaturateDelay = 0.5f;
        monsters.DesaturateDuration = 0.6f;
        auto& loop = settings.Add<GameLoopSettings>();
        loop.FailDelay = 1.5f;
        loop.BossFailDelay = 2.0f;
        edit(settings);
        return ErrorOf(CheckTimingAcrossFiles, settings);
    };
    EXPECT_EQ(check([](SettingsContainer&) {}), "");
    // The shot ends at 0.2 + 0.45 = 0.65 s. A delay equal to that is already refused, so the hero
    // has to fall strictly later.
    EXPECT_THAT(check([](SettingsContainer& s) { s.Get<BattleSettings>().HeroLoosingDelay = 0.65f; }),
                HasSubstr("BattleSettings.json: HeroLoosingDelay: must outlast the enemies' shot"));
    // The grey-out ends at 0.5 + 0.6 = 1.1 s. The edit shortens the boss delay, yet the error is
    // reported against the monsters' file and names the other file in its text.
    EXPECT_THAT(check([](SettingsContainer& s) { s.Get<GameLoopSettings>().BossFailDelay = 1.0f; }),
                HasSubstr("MonstersSettings.json: DesaturateDuration: DesaturateDelay + DesaturateDuration (1.1 s) must end "
                          "before BossFailDelay of GameLoopSettings.json (1 s)"));
}

}  // namespace
}  // namespace Game::test
