/*
 * Turns the command line into a list of bot jobs, gets their campaigns by playing them or by
 * reading a kept log, then judges, prints and plots the result. Both sources end in the same
 * vector of Campaign, so the later steps work the same for either. LevelLine and BotLine write the
 * keys that ReadCampaignLog looks up, so the two sides have to change together. Bad options or no
 * playtest program return 2; a failure after that gives 1, and once the campaigns are at hand it
 * no longer stops the remaining steps.
 */
#include "tools/campaign/CampaignMain.h"

#include "engine/serialization/Json.h"
#include "tools/campaign/CampaignPlot.h"
#include "tools/campaign/CampaignRun.h"
#include "tools/campaign/CampaignTargets.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace qv {

namespace {

// The figures in brackets repeat the defaults set at the top of RunCampaignTool; nothing ties the
// two together.
constexpr const char* kUsage = R"(usage: campaign [options]
  --seed N         the game's seed (4711)
  --skilled N      levels the skilled bot is asked to win (100)
  --casual N       levels the casual bot is asked to win (40)
  --idle N         levels the idle bot is set down on, one at a time from a save at that level, spread evenly
                   over the skilled bot's levels (20)
  --jobs N         bots played side by side (3)
  --drawn          draw every 30th tick, as the playtest's measure does (memory then counts the renderer's copies)
  --out FILE       the plot, a PNG (campaign.png)
  --log FILE       one JSON line a won level of each bot, and one a bot that gave up
  --playtest PATH  the playtest program (the one beside this program)
  --from-log FILE  draws a campaign kept by --log again, without playing
  --check          exit 1 unless the campaign meets its targets
  --max-rss MIB    with --check, also exit 1 if the skilled bot's process ever held more resident memory
)";

// The whole text has to be a number: from_chars stops at the first character it can't use, so
// "12x" leaves end short of the text's end and is refused. "-3" parses but fails the last test; 0
// passes.
bool ParseCount(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::string BesideThisProgram(const char* name) {
    std::error_code ignored;
    // With the error_code overload a failed read gives an empty path instead of throwing; the loop
    // then doesn't run and the bare name is returned.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // The build puts playtest at the top of the build folder, this program under tools/campaign.
    for (auto folder = self.parent_path(); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (std::filesystem::exists(folder / name)) return (folder / name).string();
    return name;
}

/// The campaigns of a --log file, in the order their bots first appear (a bot set down on a level is a
/// campaign of its own).
std::vector<Campaign> ReadCampaignLog(std::istream& in) {
    std::vector<Campaign> campaigns;
    // Finds the campaign by bot and start level, or appends it. The reference holds only until the
    // next append, which may move the vector's elements, so it is fetched anew for every line.
    auto of = [&](const std::string& skill, int fromLevel) -> Campaign& {
        for (Campaign& campaign : campaigns)
            if (campaign.skill == skill && campaign.fromLevel == fromLevel) return campaign;
        Campaign& added = campaigns.emplace_back();
        added.skill = skill;
        added.fromLevel = fromLevel;
        return added;
    };
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        const Json line = Json::Parse(text, "campaign log");
        const Json* bot = line.Find("bot");
        if (!bot || !bot->IsString()) continue;
        const Json* from = line.Find("fromLevel");
        // -1 stands for a campaign that wasn't set down on a level; BotLine leaves the key out for
        // those.
        Campaign& campaign = of(bot->AsString(), from && from->IsNumber() ? static_cast<int>(from->AsDouble()) : -1);
        if (const Json* type = line.Find("fromType"); type && type->IsString()) campaign.fromType = type->AsString();
        // Tested first because this line also has attempts; it has no level key, so
        // ParseCampaignLevel would turn it down.
        if (const Json* at = line.Find("gaveUpAt")) {
            CampaignStop stop;
            stop.level = static_cast<int>(at->AsDouble());
            if (const Json* attempts = line.Find("attempts")) stop.attempts = static_cast<int>(attempts->AsDouble());
            if (const Json* arena = line.Find("lostInBattle")) stop.lostInBattle = static_cast<int>(arena->AsDouble());
            campaign.gaveUp = stop;
        } else if (auto level = ParseCampaignLevel(text)) {
            // ParseCampaignLevel doesn't read the memory figures, as RunCampaigns measures them
            // itself; in a log they stand beside the level's other values.
            if (const Json* rss = line.Find("rssMiB")) level->rssMiB = rss->AsDouble();
            if (const Json* peak = line.Find("rssPeakMiB")) level->rssPeakMiB = peak->AsDouble();
            campaign.levels.push_back(std::move(*level));
        }
    }
    return campaigns;
}

/// A line of the log: the bot, and where it was set down when it was.
Json BotLine(const Campaign& campaign) {
    Json line = Json::Object();
    line["bot"] = campaign.skill;
    if (campaign.fromLevel >= 0) {
        line["fromLevel"] = campaign.fromLevel;
        line["fromType"] = campaign.fromType;
    }
    return line;
}

Json LevelLine(const Campaign& campaign, const CampaignLevel& level) {
    Json line = BotLine(campaign);
    line["level"] = level.level;
    line["type"] = level.type;
    line["attempts"] = level.attempts;
    line["lostInBattle"] = level.lostInBattle;
    line["seconds"] = level.seconds;
    line["gems"] = level.gems;
    line["multiplier"] = level.multiplier;
    line["balance"] = level.balance;
    line["powerLevel"] = level.powerLevel;
    line["hatsOwned"] = level.hatsOwned;
    line["hatsOnSale"] = level.hatsOnSale;
    if (level.skipped) line["skipped"] = true;
    // One decimal is kept: 123.456 becomes 1234.56, rounds to 1235 and is stored as 123.5.
    line["rssMiB"] = std::round(level.rssMiB * 10) / 10;
    line["rssPeakMiB"] = std::round(level.rssPeakMiB * 10) / 10;
    return line;
}

}  // namespace

int RunCampaignTool(int argc, char** argv) {
    uint64_t seed = 4711;
    int skilled = 100, casual = 40, idle = 20, jobs = 3;
    std::string out = "campaign.png", log, playtest, fromLog;
    bool check = false, drawn = false;
    double maxRss = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the option's value, so the loop doesn't take that value for an option of
        // its own.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(fmt::format("{} needs a value", arg));
            return argv[++i];
        };
        try {
            // The four counts share one parse through a pointer to their variable; null sends the
            // argument on to the other options.
            int* count = arg == "--skilled" ? &skilled : arg == "--casual" ? &casual : arg == "--idle" ? &idle : arg == "--jobs" ? &jobs : nullptr;
            if (count) {
                const std::string_view text = value();
                if (!ParseCount(text, *count)) throw std::invalid_argument(fmt::format("{}: '{}' is not a count", arg, text));
            } else if (arg == "--seed") {
                const std::string_view text = value();
                // An unsigned target makes from_chars refuse a minus sign, and a number beyond 64
                // bits comes back as an error.
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
                if (error != std::errc() || end != text.data() + text.size())
                    throw std::invalid_argument(fmt::format("--seed: '{}' is not a number", text));
            } else if (arg == "--out") {
                out = value();
            } else if (arg == "--log") {
                log = value();
            } else if (arg == "--from-log") {
                fromLog = value();
            } else if (arg == "--playtest") {
                playtest = value();
            } else if (arg == "--max-rss") {
                const std::string_view text = value();
                int mib = 0;
                // 0 is refused, so maxRss stays 0 only when no ceiling was asked for.
                if (!ParseCount(text, mib) || mib == 0) throw std::invalid_argument(fmt::format("--max-rss: '{}' is not a size in MiB", text));
                maxRss = mib;
            } else if (arg == "--check") {
                check = true;
            } else if (arg == "--drawn") {
                drawn = true;
            } else if (arg == "--help" || arg == "-h") {
                std::fputs(kUsage, stdout);
                return 0;
            } else {
                throw std::invalid_argument(fmt::format("unknown option {}", arg));
            }
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "campaign: %s\n%s", e.what(), kUsage);
            return 2;
        }
    }
    if (playtest.empty()) playtest = BesideThisProgram("playtest");
    // Checked before a process is started; a campaign drawn from a log needs no playtest program.
    if (fromLog.empty() && access(playtest.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "campaign: no playtest program at %s (give --playtest PATH)\n", playtest.c_str());
        return 2;
    }

    std::vector<CampaignJob> work;
    for (auto [skill, count] : {std::pair{"skilled", skilled}, std::pair{"casual", casual}})
        if (count > 0) work.push_back({skill, count, drawn});
    // The idle bot would lose the first level for ever: it is set down on a spread of levels instead, one win asked
    // of each, so that every level type is met.
    const int spreadOver = std::max(skilled, idle);
    // With 100 skilled levels and 20 idle ones the starts are 0, 5, 10 and so on to 95. With 10
    // and 20, spreadOver is 20 and the starts are 0 to 19; spreading over 10 would use each start
    // twice, and ReadCampaignLog would merge the pairs.
    for (int i = 0; i < idle; ++i) work.push_back({.skill = "idle", .levels = 1, .drawn = drawn, .fromLevel = i * spreadOver / idle});
    std::vector<Campaign> campaigns;
    try {
        if (fromLog.empty()) {
            campaigns = RunCampaigns(playtest, seed, work, jobs);
        } else {
            std::ifstream file(fromLog);
            if (!file) throw std::runtime_error(fmt::format("campaign: cannot read {}", fromLog));
            campaigns = ReadCampaignLog(file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    int code = 0;
    // Written before judging and plotting, so a plot that fails doesn't cost the played games. A
    // campaign read from a log isn't written out again.
    if (!log.empty() && fromLog.empty()) {
        std::ofstream file(log);
        for (const Campaign& campaign : campaigns) {
            for (const CampaignLevel& level : campaign.levels) file << LevelLine(campaign, level).Dump() << '\n';
            if (campaign.gaveUp) {
                Json line = BotLine(campaign);
                line["gaveUpAt"] = campaign.gaveUp->level;
                line["attempts"] = campaign.gaveUp->attempts;
                line["lostInBattle"] = campaign.gaveUp->lostInBattle;
                file << line.Dump() << '\n';
            }
        }
        // A file that couldn't be opened leaves the stream failed and the writes without effect,
        // so the test can wait until after the loop.
        if (!file) {
            std::fprintf(stderr, "campaign: cannot write %s\n", log.c_str());
            code = 1;
        }
    }

    // The level counts passed here come from this run's options even with --from-log, not from the
    // log.
    const CampaignVerdict verdict = JudgeCampaigns(campaigns, {.skilledLevels = skilled, .casualLevels = casual, .memoryCeilingMiB = maxRss});
    for (const std::string& line : verdict.summary) std::printf("%s\n", line.c_str());
    for (const Campaign& campaign : campaigns)
        if (!campaign.failure.empty()) {
            std::fprintf(stderr, "campaign: the %s bot's playtest failed:\n%s\n", campaign.skill.c_str(), campaign.failure.c_str());
            code = 1;
        }
    try {
        // A failed plot sets the code and goes on, so that the misses below are still printed.
        DrawCampaignPlot(campaigns, {.title = fmt::format("A campaign from a fresh save, seed {}", seed)}, out);
        std::printf("plot: %s\n", out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    if (check)
        for (const std::string& miss : verdict.misses) {
            std::fprintf(stderr, "campaign: %s\n", miss.c_str());
            code = 1;
        }
    return code;
}

}  // namespace qv
