/*
 * Turns finished campaigns into a verdict: readable summary lines, and one line for a target found
 * missed. Campaigns are taken in the order given and sorted by skill; idle ones set down on a
 * given level are put aside and judged as a group after the loop. The helpers take a campaign by
 * const reference and keep no state between calls. Win counts and attempts go through Won, which
 * leaves skipped levels out, while the upgrade, hat and memory checks walk the full list of
 * levels.
 */
#include "tools/campaign/CampaignTargets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace qv {

namespace {

/// The levels played and won, a skipped bonus level left out.
std::vector<const CampaignLevel*> Won(const Campaign& campaign) {
    // The pointers lead into campaign.levels, so the campaign must outlive the result and its list
    // must not change meanwhile.
    std::vector<const CampaignLevel*> won;
    for (const CampaignLevel& level : campaign.levels)
        if (!level.skipped) won.push_back(&level);
    return won;
}

/// Of the first `count` levels won, those won at the first attempt.
int FirstTries(const Campaign& campaign, size_t count) {
    // The count is clamped to the wins there are: asked for the first 40 of a run with 25 wins, it
    // looks at those 25 and does not step past the end.
    const auto won = Won(campaign);
    return static_cast<int>(std::count_if(won.begin(), won.begin() + static_cast<std::ptrdiff_t>(std::min(count, won.size())),
                                          [](const CampaignLevel* level) { return level->attempts == 1; }));
}

// A span between two level numbers, with levels equal to to - from. All three stay 0 when no span
// was found.
struct Stretch {
    int levels = 0, from = 0, to = 0;
};

/// The most levels, by level number, from one level where `grew` held to the next; `counts` says which levels
/// count (a level where nothing was left to buy starts afresh). The stretch up to the last level counts too.
template <typename Grew, typename Counts>
Stretch LongestWithout(const Campaign& campaign, Grew grew, Counts counts) {
    Stretch longest;
    if (campaign.levels.empty()) return longest;
    // Counting starts at the first recorded level's own number. Growth is read by comparing
    // neighbouring records, so whatever was gained before the first record does not show here.
    int since = campaign.levels.front().level;
    for (size_t i = 1; i < campaign.levels.size(); ++i) {
        const CampaignLevel& level = campaign.levels[i];
        // A level that does not count becomes the new starting point and is not measured, so a
        // stretch running into it ends at the level before.
        if (!counts(level)) {
            since = level.level;
            continue;
        }
        // Measured before the start is moved, so the level where the growth shows still belongs to
        // the stretch it ends. With records 1 to 9 and growth at 3 and 7, the spans reach 2, 4 and
        // 2, and the result is 4 levels, from 3 to 7. Of equally long stretches the earliest is
        // kept.
        if (level.level - since > longest.levels) longest = {level.level - since, since, level.level};
        if (grew(campaign.levels[i - 1], level)) since = level.level;
    }
    return longest;
}

std::string Economy(const Campaign& campaign) {
    if (campaign.levels.empty()) return "";
    const CampaignLevel& first = campaign.levels.front();
    const CampaignLevel& last = campaign.levels.back();
    // The first line already holds what was bought before the second level: count from the start of the game.
    const int upgrades = last.powerLevel - 1;
    // Both ends count, by level number, so skipped levels are included: records 1 to 100 give 100.
    // With a last power level of 41 that is 40 upgrades, one every 2.5 levels.
    const size_t reached = static_cast<size_t>(last.level - first.level + 1);
    std::string text = fmt::format("; power level {} after {} levels", last.powerLevel, reached);
    // Without an upgrade the average is left out, as it would divide by zero.
    if (upgrades > 0) text += fmt::format(" (an upgrade every {:.1f} levels)", static_cast<double>(reached) / upgrades);
    text += fmt::format(", {} hats owned (from {}), {} gems left", last.hatsOwned, first.hatsOwned, last.balance);
    return text;
}

}  // namespace

// A skill other than skilled, casual or idle gets its summary line and no target check. An empty
// list of campaigns gives an empty verdict.
CampaignVerdict JudgeCampaigns(const std::vector<Campaign>& campaigns, const CampaignTargets& targets) {
    CampaignVerdict verdict;
    // The idle bot plays each of a spread of levels on its own: judged together, below.
    std::vector<const Campaign*> idleSpread;
    for (const Campaign& campaign : campaigns) {
        // An idle run from the first level has fromLevel -1 and stays in this loop, where its wins
        // are checked further down.
        if (campaign.skill == "idle" && campaign.fromLevel >= 0) {
            idleSpread.push_back(&campaign);
            continue;
        }
        const auto won = Won(campaign);
        std::string line = fmt::format("{}: won {} levels, {} at the first attempt", campaign.skill, won.size(),
                                       FirstTries(campaign, won.size()));
        // Won drops nothing but skipped levels, so the difference in size is the number skipped.
        if (won.size() < campaign.levels.size()) line += fmt::format(", skipped {} bonus levels", campaign.levels.size() - won.size());
        if (campaign.gaveUp) line += fmt::format(", gave up at level {} ({})", campaign.gaveUp->level, campaign.gaveUp->message);
        line += Economy(campaign);
        line += fmt::format("; {:.0f} s", campaign.wallSeconds);
        verdict.summary.push_back(line);

        if (campaign.skill == "skilled") {
            // Finds the first retried level, so a campaign with several of them still adds a
            // single miss for it.
            const auto retried = std::find_if(won.begin(), won.end(), [](const CampaignLevel* level) { return level->attempts > 1; });
            if (static_cast<int>(won.size()) < targets.skilledLevels)
                verdict.misses.push_back(fmt::format("the skilled bot won {} of {} levels", won.size(), targets.skilledLevels));
            if (retried != won.end())
                verdict.misses.push_back(fmt::format("the skilled bot took {} attempts at level {}", (*retried)->attempts, (*retried)->level));
            // Each level counts for upgrades, skipped ones too, so the start moves on growth
            // alone.
            const Stretch upgrades = LongestWithout(
                campaign, [](const CampaignLevel& before, const CampaignLevel& now) { return now.powerLevel > before.powerLevel; },
                [](const CampaignLevel&) { return true; });
            // A record showing no hats on sale restarts the count, so levels with nothing left to
            // buy do not add to the gap.
            const Stretch hats = LongestWithout(
                campaign, [](const CampaignLevel& before, const CampaignLevel& now) { return now.hatsOwned > before.hatsOwned; },
                [](const CampaignLevel& level) { return level.hatsOnSale > 0; });
            verdict.summary.push_back(fmt::format("economy: at most {} levels from one upgrade to the next (levels {} to {}), at most {} "
                                                  "without a new hat while hats were on sale (levels {} to {})",
                                                  upgrades.levels, upgrades.from, upgrades.to, hats.levels, hats.from, hats.to));
            // The limit itself passes: with a gap of 3, an upgrade at level 5 and the next at 8 is
            // fine, the next at 9 is a miss.
            if (upgrades.levels > targets.upgradeGap)
                verdict.misses.push_back(fmt::format("the skilled bot bought no upgrade from level {} to level {}", upgrades.from, upgrades.to));
            if (hats.levels > targets.hatGap)
                verdict.misses.push_back(fmt::format("the skilled bot got no new hat from level {} to level {} while the shop sold some",
                                                     hats.from, hats.to));
            // Memory from the given level to the last one played.
            auto from = std::find_if(campaign.levels.begin(), campaign.levels.end(),
                                     [&](const CampaignLevel& level) { return level.level >= targets.memoryFromLevel; });
            // Growth needs two different records. The first test also guards the second, since
            // end() - 1 must not be formed on an empty list.
            if (from != campaign.levels.end() && from != campaign.levels.end() - 1) {
                // Compares the two end records alone, so a rise that falls back in between does
                // not show, and the result may be negative.
                const double growth = campaign.levels.back().rssMiB - from->rssMiB;
                verdict.summary.push_back(fmt::format("memory: {:.1f} MiB after level {}, {:.1f} MiB after level {} ({:+.1f} MiB)",
                                                      from->rssMiB, from->level, campaign.levels.back().rssMiB,
                                                      campaign.levels.back().level, growth));
                if (growth > targets.memoryGrowthMiB)
                    verdict.misses.push_back(fmt::format("resident memory grew {:.1f} MiB from level {} to level {}", growth,
                                                         from->level, campaign.levels.back().level));
            }
            // The peaks between the levels' lines: a load's or a popup's, which the lines alone never see.
            const auto highest = std::max_element(campaign.levels.begin(), campaign.levels.end(),
                                                  [](const CampaignLevel& a, const CampaignLevel& b) { return a.rssPeakMiB < b.rssPeakMiB; });
            // An empty list yields end(), which is tested before it is read. A peak of 0 leaves
            // out the summary line and the ceiling check alike.
            if (highest != campaign.levels.end() && highest->rssPeakMiB > 0) {
                verdict.summary.push_back(fmt::format("memory: highest {:.1f} MiB, while level {} was played", highest->rssPeakMiB,
                                                      highest->level));
                // Judged as printed, to a tenth: 200.04 reads 200.0 and does not pass 200.
                if (targets.memoryCeilingMiB > 0 && std::round(highest->rssPeakMiB * 10) / 10 > targets.memoryCeilingMiB)
                    verdict.misses.push_back(fmt::format("resident memory reached {:.1f} MiB while level {} was played, above {:.0f} MiB",
                                                         highest->rssPeakMiB, highest->level, targets.memoryCeilingMiB));
            }
        } else if (campaign.skill == "casual") {
            // Counts among the first wins, not the first level numbers, because skipped levels are
            // already gone. A run that stops early can miss both targets: 20 wins with 18 first
            // tries is short of 40 wins and below 26 first tries.
            const int firstTries = FirstTries(campaign, static_cast<size_t>(targets.casualLevels));
            const bool finished = static_cast<int>(won.size()) >= targets.casualLevels;
            if (!finished)
                verdict.misses.push_back(fmt::format("the casual bot did not win its first {} levels{}", targets.casualLevels,
                                                     campaign.gaveUp ? fmt::format(" (gave up at level {})", campaign.gaveUp->level) : ""));
            // Both bounds are allowed values, and too many first tries miss as well: with 26 to
            // 36, a count of 37 is reported.
            if (firstTries < targets.casualFirstTryMin || firstTries > targets.casualFirstTryMax)
                verdict.misses.push_back(fmt::format("the casual bot won {} of its first {} levels at the first attempt, not {} to {}",
                                                     firstTries, targets.casualLevels, targets.casualFirstTryMin,
                                                     targets.casualFirstTryMax));
        } else if (campaign.skill == "idle") {
            for (const CampaignLevel* level : won)
                if (level->type != "Bonus")
                    verdict.misses.push_back(fmt::format("the idle bot won level {}, a {} level", level->level, level->type));
        }
    }
    if (!idleSpread.empty()) {
        // Each level of the spread is judged by the level the bot was set down on: a bonus level may be won (it has
        // neither an obstacle nor a battle), every other one must be lost ten times over.
        std::map<std::string, std::pair<int, int>> byType;  // type: levels, of them won
        for (const Campaign* trial : idleSpread) {
            const std::string type = trial->fromType.empty() ? "unknown" : trial->fromType;
            const auto won = Won(*trial);
            // The tally counts a win at the starting level alone. Wins at later levels leave it as
            // it is, but the loop below still checks their type.
            const bool wonThere = std::any_of(won.begin(), won.end(), [&](const CampaignLevel* level) { return level->level == trial->fromLevel; });
            // A type met for the first time starts at zero levels and zero wins, and the bindings
            // are references, so the increments land in the map.
            auto& [levels, wins] = byType[type];
            ++levels;
            if (wonThere) ++wins;
            if (trial->fromType.empty())
                verdict.misses.push_back(fmt::format("the idle bot never stood at level {}", trial->fromLevel));
            for (const CampaignLevel* level : won)
                if (level->type != "Bonus")
                    verdict.misses.push_back(fmt::format("the idle bot won level {}, a {} level", level->level, level->type));
        }
        std::string line = fmt::format("idle: set down on {} levels:", idleSpread.size());
        for (const auto& [type, count] : byType) line += fmt::format(" {} {} (won {}),", count.first, type, count.second);
        // Drops the comma after the last group; there is at least one group, since the spread is
        // not empty. Groups come out sorted by type name, as in "2 Bonus (won 1), 1 unknown (won
        // 0)".
        line.pop_back();
        verdict.summary.push_back(line);
    }
    return verdict;
}

}  // namespace qv
