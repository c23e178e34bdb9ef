#pragma once
// One bot's campaign: the playtest program plays it in a process of its own from a fresh save, and every level
// it wins comes back as one record, with the process's resident memory as that level was left.
//
//     qv::CampaignJob job{.skill = "skilled", .levels = 100};
//     std::vector<qv::Campaign> done = qv::RunCampaigns("build/release/playtest", 4711, {job}, 3);
//     done[0].levels[10].rssMiB;          // memory as level 10 was left
//     done[0].levels[10].rssPeakMiB;      // the highest it reached while level 10 was played
//     done[0].gaveUp;                     // set when the bot lost one level ten times, or got stuck
//
//     qv::CampaignJob idle{.skill = "idle", .levels = 1, .fromLevel = 45};   // one level, from a save set to it
//
// The bots run side by side, `jobs` at a time; each is the same run as `play N SKILL` in a playtest script
// with that seed, so a campaign replays exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A won level, as the bot reports it.
struct CampaignLevel {
    int level = 0;
    std::string type{};
    int attempts = 1;      // 0 for a level skipped from its popup
    bool skipped = false;  // a bonus level the bot left unplayed rather than watch its video
    int lostInBattle = 0;  // of the lost attempts, those lost in an arena
    double seconds = 0;    // game time, start tap to the next level
    int64_t gems = 0;      // the balance's change over the level, spending included
    double multiplier = 0;
    int64_t balance = 0;  // gems left as the next level comes
    int powerLevel = 0;
    int hatsOwned = 0;
    int hatsOnSale = 0;  // hats the shop sells for gems that the player does not own yet
    double rssMiB = 0;  // the process's resident memory as the level was left
    /// The highest resident memory sampled (every few hundredths of a second) from the last level's line to this
    /// one's: what the level's loads, pictures and popups took at their peak, which its line alone misses.
    double rssPeakMiB = 0;
};

/// The level a bot gave up at: lost ten times, or no progress for two minutes.
struct CampaignStop {
    int level = -1;
    int attempts = 0;
    int lostInBattle = 0;
    std::string message{};
};

struct CampaignJob {
    std::string skill{};  // skilled, casual or idle
    int levels = 0;     // wins asked for
    bool drawn = false;  // draws every 30th tick as `measure` does, so the renderer's copies count in memory too
    /// From a fresh save whose level number is set to this one (the level a player reaches there), rather
    /// than from the first level; -1 for a fresh game.
    int fromLevel = -1;
};

struct Campaign {
    std::string skill{};
    std::vector<CampaignLevel> levels{};
    std::optional<CampaignStop> gaveUp{};
    /// For a job started at a given level: that level, and its type as the game loaded it.
    int fromLevel = -1;
    std::string fromType{};
    double wallSeconds = 0;
    /// What went wrong beyond the bot giving up (the program missing, an error in the game's log).
    std::string failure{};
};

/// A line of the bot's output, or nothing when it is not a level's line.
std::optional<CampaignLevel> ParseCampaignLevel(std::string_view line);
/// The bot's giving up, read from the playtest's error output; nothing when it holds none.
std::optional<CampaignStop> ParseCampaignStop(std::string_view errors);
/// The level type a `state` line reports, or nothing when the line is not one.
std::optional<std::string> ParseStateLevelType(std::string_view line);
/// Writes a save folder whose player stands at `level`, as far as the game's own save goes; the rest of the
/// game starts fresh there.
void WriteSaveAtLevel(const std::string& folder, int level);
/// "VmRSS" of a process in MiB, 0 once it is gone.
double ResidentMiBOf(int pid);

/// Plays each job in a playtest process of its own, `jobs` at a time, and returns them in the order given.
std::vector<Campaign> RunCampaigns(const std::string& playtest, uint64_t seed, const std::vector<CampaignJob>& work,
                                   int jobs, const std::string& size = "540x960");

}  // namespace qv
