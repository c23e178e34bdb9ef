// The tournament as it runs: started by the clock, stars for completed levels, the bots' days, the end, the
// result and its claim, and the clock moved either way.
#include "tests/game/features/tournament/TournamentFixture.h"

#include <set>

namespace Game::test::tournament {
namespace {

constexpr int64_t kHour = 3600;

struct TournamentTest : TournamentFixture {
    /// A running tournament, started by reaching level 3 after a boss level.
    void StartTournament() {
        levels.types[2] = LevelType::Boss;
        Make();
        LoadLevel(3);
        ASSERT_TRUE(tournament->IsTournamentActive());
        if (board->IsPopupShown()) {
            Tap(Find(views.Popup->Owner(), "Close"));
            Ticks(30);
        }
    }
    bool Has(const std::string& entry) const {
        return std::find(journal.entries.begin(), journal.entries.end(), entry) != journal.entries.end();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.entries.begin(), journal.entries.end(), entry));
    }
};

TEST_F(TournamentTest, TheFirstTournamentStartsAtTheLevelFromTheLocalMidnightWithTheBossStars) {
    levels.types[2] = LevelType::Boss;
    Make();
    LoadLevel(2);
    EXPECT_EQ(tournament->TournamentState(), TournamentState::Inactive) << "below AvailableFromLevel";
    EXPECT_TRUE(Saved().empty());

    LoadLevel(3);
    ASSERT_TRUE(tournament->IsTournamentActive());
    // 09:00 on 30 December in Tokyo: the tournament counts from that day's midnight there.
    EXPECT_EQ(tournament->TimerStartDate(), Zelmo::DateTime::FromCivil(2027, 12, 29, 15));
    EXPECT_EQ(tournament->CurrentDay(), 30);
    EXPECT_EQ(LastTick(), 63 * kHour);
    EXPECT_EQ(tournament->Player.Stars, 2) << "the boss level that opened the tournament counts";
    EXPECT_EQ(BotStars(), (std::vector<int32_t>{5, 5, 2, 2, 2}));
    std::set<std::string> names;
    for (const auto& bot : tournament->Bots) names.insert(bot.Name);
    EXPECT_EQ(names.size(), 5u);

    // The leaderboard opened by itself on that load, once for the life of the save.
    EXPECT_TRUE(board->IsPopupShown());
    EXPECT_TRUE(tournament->IsTournamentPopupShown());
    Tap(Find(views.Popup->Owner(), "Close"));
    Ticks(30);
    LoadLevel(4);
    EXPECT_FALSE(board->IsPopupShown());
}

TEST_F(TournamentTest, OnlyCompletedLevelsEarnStarsAndEveryThirdOneLetsHalfTheActiveBotsCatchUp) {
    StartTournament();
    CompleteLevel(LevelType::Bonus, LevelState::Idle);  // a bonus level skipped from its popup
    EXPECT_EQ(tournament->Player.Stars, 2);
    EXPECT_EQ(tournament->CompletedLevelsCount(), 0);

    auto total = [this] {
        int sum = 0;
        for (int32_t stars : BotStars()) sum += stars;
        return sum;
    };
    const int before = total();
    CompleteLevel(LevelType::Gym);
    CompleteLevel(LevelType::Regular);
    EXPECT_EQ(tournament->Player.Stars, 6);
    EXPECT_EQ(total(), before);
    CompleteLevel(LevelType::Regular);
    EXPECT_EQ(tournament->CompletedLevelsCount(), 0);
    // Three high active bots qualify; half of them, rounded down, get two stars. Passive bots never do.
    EXPECT_EQ(total(), before + 2);
    EXPECT_EQ(BotStars()[0] + BotStars()[1], 10);
    for (int i = 0; i < 3; ++i) CompleteLevel();
    EXPECT_EQ(total(), before + 4);
    EXPECT_NE(Saved().find("\"Stars\":10,\"Type\":0"), std::string::npos) << "the player's stars are saved";
}

TEST_F(TournamentTest, EachMidnightSetsTheBotsToTheirTargetAndTheEndWaitsForTheClaim) {
    StartTournament();
    tournament->Bots[2].Stars = 30;  // a bot past its target comes down to it
    SetClock("2027-12-30T15:00");    // midnight in Tokyo
    Ticks(2);
    EXPECT_EQ(Count("DayChanged"), 1);
    EXPECT_EQ(BotStars(), (std::vector<int32_t>{8, 8, 12, 12, 12}));
    // The player (2 stars) stays behind every target: the high active bots slow down a step.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(tournament->Bots[static_cast<size_t>(i)].Type, TournamentParticipantType::BotLowActive);
    EXPECT_EQ(tournament->Bots[0].Type, TournamentParticipantType::BotPassive);
    SetClock("2027-12-31T15:00");
    Ticks(2);
    EXPECT_EQ(tournament->Bots[2].Type, TournamentParticipantType::BotPassive);

    // Three days after the first midnight: the last day change and the end come in one frame.
    journal.entries.clear();
    SetClock("2028-01-01T15:00");
    Ticks(2);
    ASSERT_GE(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0], "DayChanged");
    EXPECT_EQ(journal.entries[1], "Completed");
    EXPECT_TRUE(tournament->IsTournamentCompleted());
    Ticks(40);
    EXPECT_TRUE(result->IsPopupShown()) << "no level runs: the result opens at once";
    EXPECT_FALSE(views.Button->Owner().ActiveSelf());
    const size_t ticks = events->ticks.size();
    Move("+5h");
    Ticks(30);
    EXPECT_EQ(events->ticks.size(), ticks) << "the timer stands still until the claim";
    LoadLevel(5);
    EXPECT_TRUE(result->IsPopupShown());
}

TEST_F(TournamentTest, TheFirstPlaceClaimsTheMonsterTheHatAndTheGemsOnceThenACooldownFromMidnight) {
    StartTournament();
    tournament->Player.Stars = 40;
    SetClock("2028-01-02T01:00");  // 10:00 on 2 January in Tokyo, after the end
    Ticks(50);
    ASSERT_TRUE(result->IsPopupShown());
    auto& rows = *views.ResultPopup;
    EXPECT_EQ(rows.GetItem(0)->NameText(), "Player");
    EXPECT_EQ(rows.GetItem(0)->StarsText(), "<sprite=0>40");
    EXPECT_EQ(rows.ShownRewardIcons(), 2) << "the monster and the hat";
    EXPECT_EQ(rows.RewardText(), "840");
    EXPECT_EQ(rows.GetItem(2)->IndexText(), "#3");
    EXPECT_EQ(rows.GetItem(2)->RewardText(), "560");

    Tap(Find(rows.Owner(), "ClaimVideo"));  // a video starts ...
    Tap(Find(rows.Owner(), "Claim"));       // ... and the plain claim is taken meanwhile
    EXPECT_EQ(model->GemsBalance, 840);
    EXPECT_TRUE(Has("SkinChanged"));
    EXPECT_EQ(skins->GetActiveSkinData(SkinType::Hat).Index(), 1) << "the first locked hat from the start index, worn";
    EXPECT_EQ(tournament->TournamentState(), TournamentState::Cooldown);
    EXPECT_EQ(tournament->TimerStartDate(), Zelmo::DateTime::FromCivil(2028, 1, 1, 15));
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the claim is committed whole";
    videos.Answer(true);
    Ticks(60);
    EXPECT_EQ(model->GemsBalance, 840) << "the video ended after the claim: nothing more is owed";
    EXPECT_FALSE(result->IsPopupShown());
    EXPECT_TRUE(Has("Unlock Cat free")) << "queued behind the result";

    // The cooldown ends at the next midnight; the new tournament starts the player at 0 with new bots.
    model->SetDebugLevel(8);
    SetClock("2028-01-02T14:59");
    Ticks(2);
    EXPECT_EQ(tournament->TournamentState(), TournamentState::Cooldown);
    SetClock("2028-01-02T15:00");
    Ticks(2);
    EXPECT_TRUE(tournament->IsTournamentActive());
    EXPECT_EQ(tournament->Player.Stars, 0);
    EXPECT_EQ(BotStars(), (std::vector<int32_t>{5, 5, 2, 2, 2}));
}

TEST_F(TournamentTest, AClockMovedBackOrFarForwardOwesNothingAndNeverCountsBelowZeroOrPastThePeriod) {
    StartTournament();
    Move("-365d");
    Ticks(5);
    EXPECT_TRUE(tournament->IsTournamentActive());
    EXPECT_EQ(LastTick(), 72 * kHour - 9 * kHour) << "the period starts again from today's midnight, whole";
    LoadLevel(4);
    EXPECT_FALSE(result->IsPopupShown());
    EXPECT_EQ(model->GemsBalance, 0);
    for (int32_t seconds : events->ticks) {
        EXPECT_GE(seconds, 0);
        EXPECT_LE(seconds, 72 * kHour);
    }
    EXPECT_EQ(views.Button->Owner().GetComponentInChildren<Zelmo::CountDownTimer>(true)->Owner().GetComponent<qv::ui::Text>()->GetText(),
              "63h:00m:00s");

    // Years forward: one end, one result, one claim.
    Move("+3000d");
    Ticks(50);
    EXPECT_EQ(Count("Completed"), 1);
    ASSERT_TRUE(result->IsPopupShown());
    Tap(Find(views.ResultPopup->Owner(), "Claim"));
    Ticks(60);
    const int64_t paid = model->GemsBalance;
    EXPECT_GT(paid, 0);
    Move("+3000d");
    Ticks(5);
    EXPECT_TRUE(tournament->IsTournamentActive()) << "a new tournament, nothing more paid";
    EXPECT_EQ(model->GemsBalance, paid);
    EXPECT_EQ(Count("Completed"), 1);
}

TEST_F(TournamentTest, TheStandingsCarryThePlayersNameAsItIsNow) {
    model->SetPlayerName("Ana");  // saved by an earlier run
    StartTournament();
    EXPECT_EQ(tournament->Player.Name, "Ana") << "the model was made before the player state loaded";
    model->SetPlayerName("Bo");
    EXPECT_NE(Saved().find("\"Name\":\"Bo\""), std::string::npos);

    LoadLevel(4);
    views.Button->Clicked.Invoke();
    Ticks(40);
    ASSERT_TRUE(board->IsPopupShown());
    ASSERT_NE(board->PlayerItem(), nullptr);
    EXPECT_EQ(board->PlayerItem()->NameText(), "Bo");
    const std::string left = Find(views.Popup->Owner(), "Timer").Owner().GetComponent<qv::ui::Text>()->GetText();
    EXPECT_EQ(left, "63h:00m:00s") << "the time left at once, never the authored placeholder";
    EXPECT_EQ(board->Items().size(), 6u);
    std::set<std::string> botNames;
    for (const auto& row : board->Items())
        if (row.Get() != board->PlayerItem()) botNames.insert(row->NameText());
    EXPECT_TRUE(botNames.count("Ann") + botNames.count("Ben") + botNames.count("Cy") + botNames.count("Di") +
                    botNames.count("Ed") + botNames.count("Flo") == 5)
        << "the bots' names in the player's language";
    EXPECT_EQ(board->Items()[5]->RewardText(), "140");

    Tap(Find(views.Popup->Owner(), "Close"));
    Ticks(30);
    SetClock("2028-01-02T01:00");
    Ticks(50);
    ASSERT_TRUE(result->IsPopupShown());
    const auto& rows = *views.ResultPopup;
    EXPECT_EQ(rows.GetItem(2)->NameText(), "Bo") << "the result shows the current name, not the default";
    EXPECT_EQ(rows.GetItem(2)->IndexText(), "#6");
}

TEST_F(TournamentTest, TheButtonCountsThePlaceUpAndFliesTheStarsWonSinceItShowed) {
    StartTournament();
    LoadLevel(4);
    ASSERT_TRUE(views.Button->Owner().ActiveSelf());
    EXPECT_EQ(views.Button->PlaceText(), "#6") << "2 stars: below the five bots with as many or more";

    tournament->Player.Stars = 9;
    eventJournal->counterTicks = 0;
    journal.entries.clear();
    LoadLevel(5);
    Ticks(60);
    EXPECT_EQ(views.Button->PlaceText(), "#1");
    EXPECT_GE(eventJournal->counterTicks, 5) << "one tick for each place passed";
    EXPECT_TRUE(Has("AnimateStars"));

    // A level start during the count stops it where it stands.
    tournament->Player.Stars = 0;
    model->SetDebugLevel(6);
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(35);  // past the delay, halfway through the count
    const std::string shown = views.Button->PlaceText();
    EXPECT_NE(shown, "#1");
    EXPECT_NE(shown, "#6");
    eventJournal->DispatchEvent(LevelEvents::Started);
    Ticks(60);
    EXPECT_EQ(views.Button->PlaceText(), shown);
    EXPECT_FALSE(views.Button->IsVisible());
}

}  // namespace
}  // namespace Game::test::tournament
