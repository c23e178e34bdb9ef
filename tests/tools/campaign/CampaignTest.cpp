/*
 * Checks the campaign tools from a bot's text output to the verdict and the plot. The parsing
 * tests turn single lines into levels and stops; the judging tests skip parsing and build Campaign
 * values by hand, mostly with Played, then pass them to JudgeCampaigns with small targets. Cases
 * usually start from a run that meets its targets and spoil one thing, so the list of misses shows
 * exactly which rule reacted. Expected misses are compared by order and by a part of their text.
 * The last tests cover axis steps and the size of the PNG that is drawn.
 */
#include "tools/campaign/CampaignPlot.h"
#include "tools/campaign/CampaignRun.h"
#include "tools/campaign/CampaignTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace qv {
namespace {

// The parser yields an empty result for text that is not a level record, so a caller can hand it
// each line of mixed output. A skipped level is still a record, with 0 attempts.
TEST(CampaignTest, ReadsTheBotsLinesAndSkipsEverythingElse) {
    auto level = ParseCampaignLevel(
        R"({"level":7,"type":"Gym","attempts":3,"seconds":61.9,"gems":36,"multiplier":2.4,"balance":512,"powerLevel":5,"hatsOwned":2,"lostOnTrack":1,"lostInBattle":1})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(level->type, "Gym");
    EXPECT_EQ(level->attempts, 3);
    EXPECT_EQ(level->lostInBattle, 1);
    EXPECT_EQ(level->balance, 512);
    EXPECT_EQ(level->powerLevel, 5);
    EXPECT_EQ(level->hatsOwned, 2);
    EXPECT_FALSE(level->skipped);
    auto skipped = ParseCampaignLevel(R"({"level":13,"type":"Bonus","attempts":0,"skipped":true,"balance":40,"hatsOnSale":6})");
    ASSERT_TRUE(skipped);
    EXPECT_TRUE(skipped->skipped);
    EXPECT_EQ(skipped->attempts, 0);
    EXPECT_EQ(skipped->hatsOnSale, 6);
    // A state line, a warning and a broken line are not levels.
    for (const char* other : {R"({"level":3,"levelType":"Regular"})", "warning: MonstersState: UnlockProgress", "{\"level\":1,",
                              ""})
        EXPECT_FALSE(ParseCampaignLevel(other)) << other;
}

// The stop is found inside longer text, after other lines and behind the script position. Two
// endings count: too many losses, and no progress for a while. A failed expectation is neither, so
// it gives no stop.
TEST(CampaignTest, ReadsWhereABotGaveUp) {
    auto lost = ParseCampaignStop("warning: something\nstdin:1: play: level 21 lost 10 times (7 in the arena)\n");
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->level, 21);
    EXPECT_EQ(lost->attempts, 10);
    EXPECT_EQ(lost->lostInBattle, 7);
    auto stuck = ParseCampaignStop("stdin:1: play: no progress for 120 s at level 4 (Gameplay, popup none)");
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck->level, 4);
    EXPECT_FALSE(ParseCampaignStop("stdin:3: expect popup Win: timed out"));
}

// Builds a run that won levels 0 to levels-1, with a Bonus at 6, 13 and so on. Levels listed in
// retried took 2 attempts, the others 1. Power rises at each even level from 2 on: 1, 1, 2, 2, 3,
// 3.
Campaign Played(const std::string& skill, int levels, std::vector<int> retried = {}, double rssFrom = 200, double rssGrowth = 0) {
    Campaign campaign{.skill = skill};
    for (int i = 0; i < levels; ++i) {
        CampaignLevel level;
        level.level = i;
        level.type = i % 7 == 6 ? "Bonus" : "Regular";
        level.attempts = std::find(retried.begin(), retried.end(), i) != retried.end() ? 2 : 1;
        level.powerLevel = 1 + i / 2;
        // Memory climbs in a straight line and reaches rssFrom + rssGrowth at the last level: 20
        // levels from 180 with growth 30 end at 180 + 30*19/19 = 210. The max keeps a run of one
        // level from dividing by zero.
        level.rssMiB = rssFrom + rssGrowth * i / std::max(1, levels - 1);
        campaign.levels.push_back(level);
    }
    return campaign;
}

TEST(CampaignTest, JudgesEachTarget) {
    // Targets not named here keep their defaults.
    const CampaignTargets targets{.skilledLevels = 20, .casualLevels = 10, .casualFirstTryMin = 6, .casualFirstTryMax = 8};
    Campaign idleOnBonus{.skill = "idle"};
    idleOnBonus.levels = {Played("idle", 7).levels.back()};  // level 6, a bonus level
    Campaign idleOnRegular{.skill = "idle"};
    idleOnRegular.levels = {Played("idle", 1).levels.front()};
    // Wins levels 0 to 4 and stops at 5, so it misses twice: 10 levels were not won, and 5
    // first-attempt wins are below the minimum of 6.
    Campaign casualGaveUp = Played("casual", 5);
    casualGaveUp.gaveUp = CampaignStop{.level = 5, .attempts = 10};

    struct Case {
        const char* name;
        std::vector<Campaign> campaigns;
        std::vector<std::string> misses;  // a part of each miss, in order
    };
    // With retries at 1, 4 and 7, the casual bot wins 7 of 10 at the first attempt, inside 6 to 8;
    // with none it wins 10, which is too many. In the memory case the level 10 reading is 180 +
    // 30*10/19, about 195.8, against 210 at the end.
    const std::vector<Case> cases{
        {"all met", {Played("skilled", 20), Played("casual", 10, {1, 4, 7}), idleOnBonus}, {}},
        {"skilled short and retried", {Played("skilled", 15, {3})}, {"won 15 of 20", "2 attempts at level 3"}},
        {"memory grew", {Played("skilled", 20, {}, 180, 30)}, {"resident memory grew"}},
        {"casual too good", {Played("casual", 10)}, {"10 of its first 10 levels at the first attempt"}},
        {"casual gave up", {casualGaveUp}, {"did not win its first 10 levels (gave up at level 5)", "5 of its first 10"}},
        {"idle won a battle", {idleOnRegular}, {"the idle bot won level 0, a Regular level"}},
    };
    for (const Case& c : cases) {
        const CampaignVerdict verdict = JudgeCampaigns(c.campaigns, targets);
        // Must be an ASSERT: the loop below indexes misses by the expected count. A mismatch ends
        // the whole test, so the first miss is printed to help find the cause.
        ASSERT_EQ(verdict.misses.size(), c.misses.size()) << c.name << ": " << (verdict.misses.empty() ? "" : verdict.misses[0]);
        for (size_t i = 0; i < c.misses.size(); ++i)
            EXPECT_NE(verdict.misses[i].find(c.misses[i]), std::string::npos) << c.name << ": " << verdict.misses[i];
    }
}

TEST(CampaignTest, JudgesTheEconomyOfTheSkilledRun) {
    // The steady run keeps inside both gaps: power rises every 2 levels against 3, and hats every
    // 4 against 5.
    const CampaignTargets targets{.skilledLevels = 20, .upgradeGap = 3, .hatGap = 5};
    // Upgrades at every other level, a hat every fourth while six are on sale: every target met.
    auto steady = [] {
        Campaign campaign = Played("skilled", 20);
        for (CampaignLevel& level : campaign.levels) {
            level.hatsOwned = level.level / 4;
            level.hatsOnSale = 6;
        }
        return campaign;
    };
    // Levels 6 to 10 are held at level 6's power, 1 + 6/2 = 4. Level 11 then jumps to 1 + 11/2 =
    // 6, which closes a stretch of 5 levels.
    Campaign noUpgrade = steady();
    for (CampaignLevel& level : noUpgrade.levels)
        if (level.level >= 6 && level.level < 11) level.powerLevel = noUpgrade.levels[6].powerLevel;
    // Level 14 already has the power of level 15, 1 + 14/2 = 8, so the stretch is reported from 14
    // although the edit starts at 15. No later upgrade closes it; it runs to the last level.
    Campaign noUpgradeAtTheEnd = steady();
    for (CampaignLevel& level : noUpgradeAtTheEnd.levels)
        if (level.level >= 15) level.powerLevel = noUpgradeAtTheEnd.levels[15].powerLevel;
    // The second hat comes at level 8 (8/4 = 2) and the third at level 15 (15/4 = 3), a stretch of
    // 7 levels against a gap of 5.
    Campaign noHat = steady();
    for (CampaignLevel& level : noHat.levels)
        if (level.level >= 8 && level.level < 15) level.hatsOwned = 2;
    // The same stretch with nothing left on sale is no fault of the economy.
    Campaign nothingToBuy = noHat;
    // Starts at level 8, where the stretch without a hat begins, so nothing is on sale during any
    // of it.
    for (CampaignLevel& level : nothingToBuy.levels)
        if (level.level >= 8) level.hatsOnSale = 0;
    // A skipped bonus level is no win, but its level counts towards the stretch without an upgrade.
    Campaign skippedTwo = steady();
    // 6 and 13 are the Bonus levels that Played makes in a run of 20, so 18 wins remain.
    for (int at : {6, 13}) {
        CampaignLevel& level = skippedTwo.levels[static_cast<size_t>(at)];
        level.skipped = true;
        level.attempts = 0;
    }
    Campaign skippedIntoAGap = steady();
    skippedIntoAGap.levels[8].skipped = true;
    // Power stays at 4 from level 6 to 9 and becomes 6 at level 10. The stretch spans 4 levels
    // with the skipped level 8 inside it, so this run misses both the win count and the upgrade
    // gap.
    for (CampaignLevel& level : skippedIntoAGap.levels)
        if (level.level >= 6 && level.level < 10) level.powerLevel = skippedIntoAGap.levels[6].powerLevel;

    struct Case {
        const char* name;
        Campaign campaign;
        std::vector<std::string> misses;
    };
    const std::vector<Case> cases{
        {"steady", steady(), {}},
        {"no upgrade for five levels", noUpgrade, {"no upgrade from level 6 to level 11"}},
        {"no upgrade up to the last level", noUpgradeAtTheEnd, {"no upgrade from level 14 to level 19"}},
        {"no hat while some were on sale", noHat, {"no new hat from level 8 to level 15"}},
        {"nothing left to buy", nothingToBuy, {}},
        {"two bonus levels skipped", skippedTwo, {"won 18 of 20"}},
        {"a skipped level in a stretch without upgrades", skippedIntoAGap, {"won 19 of 20", "no upgrade from level 6 to level 10"}},
    };
    for (const Case& c : cases) {
        const CampaignVerdict verdict = JudgeCampaigns({c.campaign}, targets);
        ASSERT_EQ(verdict.misses.size(), c.misses.size()) << c.name << ": " << (verdict.misses.empty() ? "" : verdict.misses[0]);
        for (size_t i = 0; i < c.misses.size(); ++i)
            EXPECT_NE(verdict.misses[i].find(c.misses[i]), std::string::npos) << c.name << ": " << verdict.misses[i];
    }
}

TEST(CampaignTest, JudgesTheIdleBotByTheLevelsItWasSetDownOn) {
    // Makes an idle run placed directly on one level. A win is recorded as a level and a loss as a
    // stop, so a run with neither never reached its level.
    auto trial = [](int at, const std::string& type, bool won) {
        Campaign campaign{.skill = "idle", .fromLevel = at, .fromType = type};
        if (won) campaign.levels.push_back(CampaignLevel{.level = at, .type = type});
        else campaign.gaveUp = CampaignStop{.level = at, .attempts = 10};
        return campaign;
    };
    const std::vector<Campaign> fair{trial(0, "Regular", false), trial(5, "Boss", false), trial(45, "Bonus", true),
                                     trial(20, "Gym", false)};
    CampaignVerdict verdict = JudgeCampaigns(fair, {});
    // The streamed text is evaluated only when the check fails, so misses[0] is not read from an
    // empty list.
    EXPECT_TRUE(verdict.misses.empty()) << verdict.misses[0];
    ASSERT_EQ(verdict.summary.size(), 1u);
    // The types appear in alphabetical order, not in the order of the trials.
    EXPECT_EQ(verdict.summary[0], "idle: set down on 4 levels: 1 Bonus (won 1), 1 Boss (won 0), 1 Gym (won 0), 1 Regular (won 0)");

    // Keeps the four fair trials, so the two misses must come from the runs added here.
    std::vector<Campaign> unfair = fair;
    unfair.push_back(trial(30, "Regular", true));
    unfair.push_back(Campaign{.skill = "idle", .fromLevel = 60});  // it never got there
    verdict = JudgeCampaigns(unfair, {});
    ASSERT_EQ(verdict.misses.size(), 2u);
    EXPECT_NE(verdict.misses[0].find("won level 30, a Regular level"), std::string::npos) << verdict.misses[0];
    EXPECT_NE(verdict.misses[1].find("never stood at level 60"), std::string::npos) << verdict.misses[1];
}

TEST(CampaignTest, MemoryIsMeasuredFromTheGivenLevelToTheLast) {
    // Start-up and the first levels load most of what stays: growth before level 10 is not a leak.
    Campaign skilled = Played("skilled", 20, {}, 200, 0);
    // Levels 0 to 9 read 100, 110 and so on up to 190, then the run stays at 200. Measured from
    // level 0 this would be a growth of 100 MiB.
    for (int i = 0; i < 10; ++i) skilled.levels[static_cast<size_t>(i)].rssMiB = 100 + i * 10;
    const CampaignVerdict verdict = JudgeCampaigns({skilled}, {.skilledLevels = 20});
    EXPECT_TRUE(verdict.misses.empty());
    // The bot's line, its economy, its memory.
    ASSERT_EQ(verdict.summary.size(), 3u);
    EXPECT_NE(verdict.summary[2].find("200.0 MiB after level 10, 200.0 MiB after level 19"), std::string::npos) << verdict.summary[2];
}

TEST(CampaignTest, APeakBetweenTheLinesPassesTheCeilingAndIsNamed) {
    // Every line reads 190 MiB, flat; one level's load peaked at 204 in between.
    Campaign skilled = Played("skilled", 20, {}, 190, 0);
    // With a ceiling of 200, the usual peak of 195 and the readings of 190 stay below it, so level
    // 13 alone can cause the miss.
    for (CampaignLevel& level : skilled.levels) level.rssPeakMiB = 195;
    skilled.levels[13].rssPeakMiB = 204;
    const CampaignVerdict under = JudgeCampaigns({skilled}, {.skilledLevels = 20, .memoryCeilingMiB = 205});
    EXPECT_TRUE(under.misses.empty());
    // The bot's line, its economy, its memory, its peak.
    ASSERT_EQ(under.summary.size(), 4u);
    EXPECT_NE(under.summary[3].find("highest 204.0 MiB, while level 13"), std::string::npos) << under.summary[3];
    const CampaignVerdict over = JudgeCampaigns({skilled}, {.skilledLevels = 20, .memoryCeilingMiB = 200});
    ASSERT_EQ(over.misses.size(), 1u);
    EXPECT_NE(over.misses[0].find("204.0 MiB while level 13"), std::string::npos) << over.misses[0];
    // No ceiling, no miss.
    EXPECT_TRUE(JudgeCampaigns({skilled}, {.skilledLevels = 20}).misses.empty());
}

// The step is top / count rounded up to a round number, and never below 1: 12/4 = 3 gives 5,
// 3800/4 = 950 gives 1000, and 0.5/4 = 0.125 gives 1. An empty axis with top 0 also gets 1, so the
// step is never zero.
TEST(CampaignTest, StepsAreRound) {
    struct Case {
        double top;
        int count;
        double step;
    };
    for (const Case& c : {Case{12, 4, 5}, Case{4, 4, 1}, Case{3800, 4, 1000}, Case{190, 2, 100}, Case{0.5, 4, 1}, Case{0, 4, 1}})
        EXPECT_EQ(NiceStep(c.top, c.count), c.step) << c.top;
}

// The list of types is as long as the longest run and is indexed by level. The shorter casual run
// and the idle run without levels must neither shorten it nor break the drawing.
TEST(CampaignTest, PlotsEveryLevelAnyBotReached) {
    Campaign casual = Played("casual", 5, {2});
    casual.gaveUp = CampaignStop{.level = 5, .attempts = 10, .lostInBattle = 4};
    const std::vector<Campaign> campaigns{Played("skilled", 12), casual, Campaign{.skill = "idle"}};
    const std::vector<std::string> types = CampaignLevelTypes(campaigns);
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[6], "Bonus");

    const auto path = std::filesystem::temp_directory_path() / ("campaign-test-" + std::to_string(getpid()) + ".png");
    DrawCampaignPlot(campaigns, {.title = "test", .width = 800, .height = 1040}, path.string());
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Removed before the first ASSERT on its content, so a failing check leaves no picture behind.
    std::filesystem::remove(path);
    // A PNG whose header gives the size asked for: width and height, big-endian, after the IHDR tag.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Reads four bytes, highest first. Going through uint8_t stops a byte of 0x80 or more from
    // being sign-extended where char is signed. For the height, 00 00 04 10 gives 4*256 + 16 =
    // 1040.
    auto word = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
               (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    };
    // The 8-byte signature, the 4-byte chunk length and the 4-byte tag come first, so the width
    // starts at 16 and the height at 20.
    EXPECT_EQ(word(16), 800u);
    EXPECT_EQ(word(20), 1040u);
}

}  // namespace
}  // namespace qv
