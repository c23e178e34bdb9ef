#pragma once
// What a campaign must show: the skilled bot wins every level it is asked to at the first attempt, buys a power
// upgrade every one to three levels and a new hat every few levels while the shop still sells one, the casual
// bot wins most of its first levels at once and every one within its attempts, the idle bot, set down on levels
// of every type, wins only what has neither an obstacle nor a battle (the bonus levels), and memory stays flat
// over the skilled run. A bonus level skipped from its popup is neither won nor lost.
//
//     qv::CampaignVerdict verdict = qv::JudgeCampaigns(campaigns, {});
//     for (auto& miss : verdict.misses) std::puts(miss.c_str());   // empty: every target met
#include "tools/campaign/CampaignRun.h"

#include <string>
#include <vector>

namespace qv {

struct CampaignTargets {
    int skilledLevels = 100;
    int casualLevels = 40;
    /// Of the casual bot's first `casualLevels`, how many it wins at the first attempt.
    int casualFirstTryMin = 26;
    int casualFirstTryMax = 36;
    /// The most levels from one power upgrade to the next in the skilled run.
    int upgradeGap = 3;
    /// The most levels the skilled bot may play on without a new hat while the shop still sells one for gems:
    /// about one and a half passes of the level cycle (regular levels around a boss, a bonus and a gym level),
    /// so a player who plays well always sees the next hat within reach.
    int hatGap = 10;
    /// The skilled run's resident memory may grow at most this much from `memoryFromLevel` to its last level.
    double memoryGrowthMiB = 10;
    int memoryFromLevel = 10;
    /// The highest resident memory sampled while the skilled bot played may not pass this; 0 sets no ceiling.
    double memoryCeilingMiB = 0;
};

struct CampaignVerdict {
    std::vector<std::string> summary;  // a line a bot, and the memory
    std::vector<std::string> misses;   // a line a target missed
};

CampaignVerdict JudgeCampaigns(const std::vector<Campaign>& campaigns, const CampaignTargets& targets);

}  // namespace qv
