// The tournament's data: the settings' rules, the saved form, the ranking, the rewards and the names.
#include "engine/core/Log.h"
#include "engine/serialization/Record.h"
#include "tests/game/features/tournament/TournamentFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace Game::test::tournament {
namespace {

using ::testing::HasSubstr;

// Reads the real settings file, then breaks one field at a time and expects the reader to refuse
// it with a telling message. The first read is an ASSERT because the checks after it use the
// result. The list must hold at least one name for each bot, or unique names would run out within
// a single tournament.
TEST(TournamentSettingsTest, TheShippedFileReadsAndBrokenRulesNameTheirField) {
    const std::string file = QV_SOURCE_DIR "/content/settings/TournamentSettings.json";
    TournamentSettings shipped;
    ASSERT_NO_THROW(shipped = qv::ReadRecordFile<TournamentSettings>(file));
    EXPECT_GE(shipped.NamesList.size(), static_cast<size_t>(shipped.TotalBots()));

    const qv::Json authored = qv::Json::Parse(qv::ReadTextFile(file));
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // Each row replaces one field with JSON that parses but breaks a rule, so the refusal comes
    // from the settings' own checks and not from the parser. The third column is a part of the
    // expected error text; it is the field's name unless the rule has a more exact message.
    const Case cases[] = {
        {"DurationHours", "36", "DurationHours"},
        {"_cooldownHours", "12", "_cooldownHours"},
        {"AvailableFromLevel", "0", "AvailableFromLevel"},
        {"StarsForLevel", R"([{"LevelType": "Regular", "Stars": 1}])", "Bonus has none"},
        {"UpgradePriceMultipliers", "[3, 2, 1]", "every participant"},
        {"NamesList", R"(["A", "A"])", "NamesList"},
        {"BotsPercentForReward", "1.5", "BotsPercentForReward"},
        {"BotsSettings", R"([{"BotsCount": 2, "InitialStarsValues": [], "StarsPerDay": [1], "Type": "BotPassive"}])",
         "InitialStarsValues"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each row keeps the earlier breakages out, so the error can come from
        // this field alone.
        qv::Json broken = authored;
        broken[c.field] = qv::Json::Parse(c.value);
        try {
            qv::FromJson<TournamentSettings>(broken);
            // Reached only when the broken value was read without an error. An exception of
            // another type than RecordError is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }

    TournamentSettings cooldowns = shipped;
    cooldowns._cooldownHours = 48;
    cooldowns._debugCooldownMinutes = 7;
    // The switch masks both getters but leaves the stored hours alone: 48 reads as 0 while it is
    // set and as 48 again once it is cleared.
    cooldowns.IsCooldownDisabled = true;
    EXPECT_EQ(cooldowns.CooldownHours(), 0);
    EXPECT_EQ(cooldowns.DebugCooldownMinutes(), 0);
    cooldowns.IsCooldownDisabled = false;
    EXPECT_EQ(cooldowns.CooldownHours(), 48);
}

struct TournamentDataTest : TournamentFixture {};

TEST_F(TournamentDataTest, AFreshModelSavesEveryKeyInOrderAndAnInactiveSaveKeepsTheStart) {
    Make();
    tournament->Save();
    EXPECT_EQ(Saved(),
              R"({"<IsTournamentPopupShown>k__BackingField":false,"<TournamentState>k__BackingField":0,)"
              R"("<CompletedLevelsCount>k__BackingField":0,"<CurrentDay>k__BackingField":0,)"
              R"("<TimerStartDateString>k__BackingField":"","Bots":[],)"
              R"("Player":{"Name":"Player","Stars":0,"Type":0,"MaxStarsPerDay":0,"StarsOnDayStart":0}})");

    // An Inactive save's start is not read; an Active one's start that cannot be read counts as now.
    const std::string bots = R"("Bots":[{"Name":"Bot2","Stars":7,"Type":3,"MaxStarsPerDay":10,"StarsOnDayStart":3}],)";
    // Writes the saved text by hand, past the model, to load a state that the model would not save
    // itself: an Inactive tournament with a start. Make() then loads it as a new run of the game
    // would.
    store->SetString(TournamentModel::kKey, R"({"<TournamentState>k__BackingField":0,"<TimerStartDateString>k__BackingField":"123",)" +
                                                bots + R"("Player":{"Name":"Old","Stars":4,"Type":0}})");
    store->Save();
    Make();
    EXPECT_EQ(tournament->TimerStartDateString(), "");
    ASSERT_EQ(tournament->Bots.size(), 1u);
    EXPECT_EQ(tournament->Bots[0].Type, TournamentParticipantType::BotHighActive);
    EXPECT_TRUE(tournament->Bots[0].CanGetStarsToday()) << "4 gained of a quota of 10";
    EXPECT_EQ(tournament->Player.Stars, 4);

    store->SetString(TournamentModel::kKey, R"({"<TournamentState>k__BackingField":1,"<TimerStartDateString>k__BackingField":"soon"})");
    store->Save();
    // Has to exist before Make(), since the error is logged while the save is being loaded.
    qv::LogCapture errors(qv::LogLevel::Error);
    Make();
    EXPECT_TRUE(errors.Contains("Cannot convert \"soon\" to DateTime."));
    EXPECT_TRUE(tournament->IsTournamentActive());
    // An exact comparison works because the manual clock stands still between loading and this
    // line.
    EXPECT_EQ(tournament->TimerStartDate(), DateTimeUtil::Now(environment.clock));
}

// Saves the state number -7 with otherwise good data and expects the model to work the state out
// from the start date and the bots, keeping the popup flag, the level count, the day and the stars
// as they were.
TEST_F(TournamentDataTest, AStateNumberThatNamesNoStateCostsOnlyTheState) {
    // Now is 2027-12-30 09:00 in Tokyo; the tournament runs 72 hours from a local midnight.
    constexpr int64_t hour = 3600 * Zelmo::DateTime::TicksPerSecond;
    // Takes the nine hours since local midnight off the current time: 00:00 UTC on 30 December
    // becomes 15:00 UTC on the 29th, which is midnight in Tokyo.
    const Zelmo::DateTime midnight{DateTimeUtil::Now(environment.clock).Ticks - 9 * hour};
    auto before = [&](int hours) { return DateTimeUtil::ToBinaryString(Zelmo::DateTime{midnight.Ticks - hours * hour}); };
    struct Case {
        const char* what;
        std::string start;
        bool bots;
        TournamentState expected;
    };
    // The elapsed time is the offset plus the nine hours since midnight: 48 gives 57 hours, still
    // inside the 72, while 96 gives 105 hours and is past the end.
    const Case cases[] = {
        {"never begun", "", false, TournamentState::Inactive},
        {"begun today", before(0), true, TournamentState::Active},
        {"begun two days ago", before(48), true, TournamentState::Active},
        // Past its length: a result shown before may have been claimed, so it is not offered again.
        {"begun four days ago", before(96), true, TournamentState::Cooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bots = c.bots ? R"({"Name":"Bot2","Stars":7,"Type":3,"MaxStarsPerDay":10,"StarsOnDayStart":3})" : "";
        store->SetString(TournamentModel::kKey,
                         R"({"<IsTournamentPopupShown>k__BackingField":true,"<TournamentState>k__BackingField":-7,)"
                         R"("<CompletedLevelsCount>k__BackingField":2,"<CurrentDay>k__BackingField":30,)"
                         R"("<TimerStartDateString>k__BackingField":")" + c.start + R"(","Bots":[)" + bots +
                             R"(],"Player":{"Name":"Old","Stars":4,"Type":0}})");
        store->Save();
        qv::LogCapture warnings(qv::LogLevel::Warning);
        Make();
        EXPECT_TRUE(warnings.Contains("TournamentModel: the state is unreadable"));
        EXPECT_EQ(tournament->TournamentState(), c.expected);
        EXPECT_TRUE(tournament->IsTournamentPopupShown());
        EXPECT_EQ(tournament->CompletedLevelsCount(), 2);
        EXPECT_EQ(tournament->CurrentDay(), 30);
        EXPECT_EQ(tournament->Player.Stars, 4);
        EXPECT_EQ(tournament->Bots.size(), c.bots ? 1u : 0u);
        if (c.expected != TournamentState::Inactive) EXPECT_EQ(tournament->TimerStartDateString(), c.start);
        // The test has not called Save() since loading, so the repaired number in the store shows
        // that loading itself wrote it.
        EXPECT_THAT(Saved(), HasSubstr("\"<TournamentState>k__BackingField\":" + std::to_string(static_cast<int>(c.expected)) + ","))
            << "written back at once";
    }
}

TEST_F(TournamentDataTest, RankingRewardsAndPrizes) {
    Make();
    using P = TournamentParticipantType;
    // The third value is the stars: two bots tie at 7 with the player, and Bot1 trails at 5.
    tournament->Bots = {{P::BotPassive, "Bot1", 5, 3}, {P::BotLowActive, "Bot2", 7, 3}, {P::BotHighActive, "Bot3", 7, 3}};
    tournament->Player.Stars = 7;
    std::vector<std::string> order;
    for (const auto& participant : service->GetSortedParticipants()) order.push_back(participant.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"Bot2", "Bot3", "Player", "Bot1"})) << "ties keep the bots first, in order";
    // Places count from 0, so 2 is the third row. With 8 stars the player passes both tied bots
    // and gets place 0.
    EXPECT_EQ(service->GetPlayerPlace(), 2);
    tournament->Player.Stars = 8;
    EXPECT_EQ(service->GetPlayerPlace(), 0);

    // The base price is 140 gems at power level 1; places pay 6, 5, 4 ... times it, rounded down to tens.
    EXPECT_EQ(service->GetRewards(0), 840);
    EXPECT_EQ(service->GetRewards(5), 140);
    // Changed after Make() and still effective, because the service works on the fixture's own
    // settings object. The player is at place 0 here, so this is the factor that applies: 140
    // times 1.1.
    settings.UpgradePriceMultipliers[0] = 1.1f;  // 154 gems, shown as 150
    EXPECT_EQ(service->GetPlayerReward(), 150);
    EXPECT_EQ(service->GetPlayerAdsReward(), 375) << "2.5 times the rounded reward, not rounded again";
    {
        qv::LogCapture errors(qv::LogLevel::Error);
        // Six factors cover places 0 to 5, so 6 is the first place outside the list. It is logged
        // as an error and does not throw.
        EXPECT_EQ(service->GetRewards(6), 0) << "a place the settings give no factor pays nothing";
        EXPECT_TRUE(errors.Contains("No reward factor for place 6"));
    }

    // The first monster of the queue not owned, then Unknown once all are owned.
    EXPECT_TRUE(service->HasAvailableMonsters());
    // Bat is owned from the start, so buying Cat moves the provider on to Dog, the third in the
    // queue.
    monsters->PurchaseMonster(MonsterType::Cat);
    EXPECT_EQ(ctx->GetInstance<TournamentSkinProvider>().GetMonsterType(), MonsterType::Dog);
    for (MonsterType type : monstersSettings.UnlockQueue) monsters->PurchaseMonster(type);
    EXPECT_FALSE(service->HasAvailableMonsters());

    // A character for the tournament comes before the hat; only hats from the start index count.
    EXPECT_TRUE(service->HasAvailableSkins());
    characters.available = true;
    EXPECT_EQ(service->GetLoadableSprites().back(), &characters.portrait);
    // The fake turns its own `available` off when claimed, so the checks that follow depend on the
    // hats again.
    service->ClaimSkin();
    EXPECT_EQ(characters.claimed, std::vector<std::string>{"Tournament"});
    // Hats 1 and 2 are the ones from start index 1 onwards; unlocking both leaves no hat to win.
    skins->SetSkinUnlocked(SkinType::Hat, SkinRarity::Common, 1);
    skins->SetSkinUnlocked(SkinType::Hat, SkinRarity::Common, 2);
    EXPECT_FALSE(service->HasAvailableSkins()) << "hat 0 is locked, but lies before the start index";
}

// Three draws from three names must give three different ones, which the size of the set shows.
// The order is random, so the fourth draw is only checked to be one of the first three.
TEST_F(TournamentDataTest, NamesAreUniqueUntilTheListIsUsedUp) {
    settings.NamesList = {"Bot1", "Bot2", "Bot3"};
    Make();
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.insert(service->GetRandomUniqueName());
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first.count(service->GetRandomUniqueName()), 1u) << "the fourth starts the list over";
}

}  // namespace
}  // namespace Game::test::tournament
