#pragma once
// Draws campaigns into one PNG: the attempts each bot took at every level (a cross where it gave up), the gems
// balance, the power level and the hats owned over the levels, the resident memory of each bot's process, and the level types
// along the bottom.
//
//     qv::DrawCampaignPlot(campaigns, {.title = "seed 4711"}, "campaign.png");   // throws when it cannot write
#include "tools/campaign/CampaignRun.h"

#include <string>
#include <vector>

namespace qv {

struct CampaignPlotOptions {
    std::string title;
    int width = 1600;
    int height = 1160;
};

/// The level types by level, from the campaigns that got furthest: empty where no bot reached a level.
std::vector<std::string> CampaignLevelTypes(const std::vector<Campaign>& campaigns);
/// A round step for about `count` grid lines from 0 to `top`: 1, 2 or 5 times a power of ten.
double NiceStep(double top, int count);

void DrawCampaignPlot(const std::vector<Campaign>& campaigns, const CampaignPlotOptions& options, const std::string& path);

}  // namespace qv
