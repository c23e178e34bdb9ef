#pragma once
// `campaign`: plays a seeded campaign with each of the three bots, each from a fresh save in a playtest process
// of its own, and draws the plot; see RunCampaignTool's options.

namespace qv {

/// The whole program: 0 when every campaign ran (and, with --check, met the campaign's targets).
int RunCampaignTool(int argc, char** argv);

}  // namespace qv
