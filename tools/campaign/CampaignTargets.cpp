#include "tools/campaign/CampaignTargets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int FirstTries(const Campaign& campaign, int levels) {
    int count = 0;
    for (const CampaignLevel& level : campaign.levels)
        if (level.level < levels && level.attempts == 1) ++count;
    return count;
}

std::string Economy(const Campaign& campaign) {
    if (campaign.levels.empty()) return "";
    const CampaignLevel& first = campaign.levels.front();
    const CampaignLevel& last = campaign.levels.back();
    // The first line already holds what was bought before the second level: count from the start of the game.
    const int upgrades = last.powerLevel - 1;
    std::string text = fmt::format("; power level {} after {} levels", last.powerLevel, campaign.levels.size());
    if (upgrades > 0) text += fmt::format(" (an upgrade every {:.1f} levels)", static_cast<double>(campaign.levels.size()) / upgrades);
    text += fmt::format(", {} hats owned (from {}), {} gems left", last.hatsOwned, first.hatsOwned, last.balance);
    return text;
}

}  // namespace

CampaignVerdict JudgeCampaigns(const std::vector<Campaign>& campaigns, const CampaignTargets& targets) {
    CampaignVerdict verdict;
    for (const Campaign& campaign : campaigns) {
        std::string line = fmt::format("{}: won {} levels, {} at the first attempt", campaign.skill, campaign.levels.size(),
                                       FirstTries(campaign, static_cast<int>(campaign.levels.size()) + 1000000));
        if (campaign.gaveUp) line += fmt::format(", gave up at level {} ({})", campaign.gaveUp->level, campaign.gaveUp->message);
        line += Economy(campaign);
        line += fmt::format("; {:.0f} s", campaign.wallSeconds);
        verdict.summary.push_back(line);

        if (campaign.skill == "skilled") {
            const int won = static_cast<int>(campaign.levels.size());
            const auto retried = std::find_if(campaign.levels.begin(), campaign.levels.end(),
                                              [](const CampaignLevel& level) { return level.attempts > 1; });
            if (won < targets.skilledLevels)
                verdict.misses.push_back(fmt::format("the skilled bot won {} of {} levels", won, targets.skilledLevels));
            if (retried != campaign.levels.end())
                verdict.misses.push_back(fmt::format("the skilled bot took {} attempts at level {}", retried->attempts, retried->level));
            // Memory from the given level to the last one played.
            auto from = std::find_if(campaign.levels.begin(), campaign.levels.end(),
                                     [&](const CampaignLevel& level) { return level.level >= targets.memoryFromLevel; });
            if (from != campaign.levels.end() && from != campaign.levels.end() - 1) {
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
            if (highest != campaign.levels.end() && highest->rssPeakMiB > 0) {
                verdict.summary.push_back(fmt::format("memory: highest {:.1f} MiB, while level {} was played", highest->rssPeakMiB,
                                                      highest->level));
                // Judged as printed, to a tenth: 200.04 reads 200.0 and does not pass 200.
                if (targets.memoryCeilingMiB > 0 && std::round(highest->rssPeakMiB * 10) / 10 > targets.memoryCeilingMiB)
                    verdict.misses.push_back(fmt::format("resident memory reached {:.1f} MiB while level {} was played, above {:.0f} MiB",
                                                         highest->rssPeakMiB, highest->level, targets.memoryCeilingMiB));
            }
        } else if (campaign.skill == "casual") {
            const int firstTries = FirstTries(campaign, targets.casualLevels);
            const bool finished = std::count_if(campaign.levels.begin(), campaign.levels.end(), [&](const CampaignLevel& level) {
                                      return level.level < targets.casualLevels;
                                  }) >= targets.casualLevels;
            if (!finished)
                verdict.misses.push_back(fmt::format("the casual bot did not win its first {} levels{}", targets.casualLevels,
                                                     campaign.gaveUp ? fmt::format(" (gave up at level {})", campaign.gaveUp->level) : ""));
            if (firstTries < targets.casualFirstTryMin || firstTries > targets.casualFirstTryMax)
                verdict.misses.push_back(fmt::format("the casual bot won {} of its first {} levels at the first attempt, not {} to {}",
                                                     firstTries, targets.casualLevels, targets.casualFirstTryMin,
                                                     targets.casualFirstTryMax));
        } else if (campaign.skill == "idle") {
            for (const CampaignLevel& level : campaign.levels)
                if (level.type != "Bonus")
                    verdict.misses.push_back(fmt::format("the idle bot won level {}, a {} level", level.level, level.type));
        }
    }
    return verdict;
}

}  // namespace qv
