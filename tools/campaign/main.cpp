/*
 * Hands the command line to qv::RunCampaignTool and returns its exit code.
 */
#include "tools/campaign/CampaignMain.h"

int main(int argc, char** argv) { return qv::RunCampaignTool(argc, argv); }
