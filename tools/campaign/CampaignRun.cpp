/*
 * Plays campaigns by running one playtest process for each job, several side by side, and turns
 * what they print into Campaign records. Spawn starts a process and hands it its script;
 * RunCampaigns then polls the pipes of the running children in a single thread, feeds their lines
 * to the parsers and samples their memory from /proc. A job is over when both its output pipes
 * have closed, and only then is the process waited for and its error text judged. Results are
 * stored by job index, so the order in which processes end doesn't matter.
 */
#include "tools/campaign/CampaignRun.h"

#include "engine/preferences/PreferencesStore.h"
#include "engine/serialization/Json.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <regex>
#include <stdexcept>

extern char** environ;

namespace qv {

namespace {

double NumberOr(const Json& object, const char* key, double fallback) {
    const Json* value = object.Find(key);
    return value && value->IsNumber() ? value->AsDouble() : fallback;
}

int64_t IntegerOr(const Json& object, const char* key, int64_t fallback) {
    return static_cast<int64_t>(NumberOr(object, key, static_cast<double>(fallback)));
}

/// One playtest process and what it has said so far.
struct Child {
    // Position in both work and done; unlike the position in running, it doesn't shift as jobs
    // end.
    size_t index = 0;
    pid_t pid = -1;
    int out = -1, err = -1;
    std::string outBuffer, errText;
    std::string save;  // a save folder made for the job, removed when it ends
    std::chrono::steady_clock::time_point started;
    double peakMiB = 0;  // since the last level's line
};

/// How often the children's resident memory is sampled: a level's load lifts it for a few tenths of a second.
constexpr int kSampleMs = 25;

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

Child Spawn(const std::string& playtest, uint64_t seed, const CampaignJob& job, const std::string& size, size_t index) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("campaign: cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in order in the child: the pipe ends become its stdin, stdout and stderr before
    // the originals are closed. A leftover copy of in[1] would keep its own stdin from ever
    // ending.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args{playtest, "--seed", seedText, "--size", size};
    std::string save;
    if (job.fromLevel >= 0) {
        save = (std::filesystem::temp_directory_path() / fmt::format("campaign-{}-{}-{}", getpid(), index, job.fromLevel)).string();
        WriteSaveAtLevel(save, job.fromLevel);
        args.insert(args.end(), {"--save", save});
    }
    args.push_back("-");
    std::vector<char*> argv;
    // These pointers lead into args, which must not change from here until the spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Child child;
    child.index = index;
    child.save = save;
    child.started = std::chrono::steady_clock::now();
    // Takes the path as given, without a search of PATH, and returns the error number itself,
    // hence strerror(spawned) below.
    const int spawned = posix_spawn(&child.pid, playtest.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends: while it holds a write end of out or err open,
    // reading never reports the end and the job would never finish.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        throw std::runtime_error(fmt::format("campaign: cannot start {}: {}", playtest, std::strerror(spawned)));
    }
    // The whole script at once: a bot's play is one command.
    // A job from a given level first says which level type it met there.
    const std::string script = fmt::format("{}{}play {} {}\n", job.drawn ? "measure\n" : "",
                                           job.fromLevel >= 0 ? fmt::format("expect level {} 20\nwait 2\nstate\n", job.fromLevel) : std::string(), job.levels, job.skill);
    // An idle job at level 35 sends "expect level 35 20", "wait 2", "state" and "play 1 idle", a
    // line each. The text is short enough for the pipe to take whole, before the child reads.
    if (write(in[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
        throw std::runtime_error("campaign: cannot write the script");
    close(in[1]);
    child.out = out[0];
    child.err = err[0];
    return child;
}

}  // namespace

std::optional<CampaignLevel> ParseCampaignLevel(std::string_view line) {
    if (line.empty() || line.front() != '{') return std::nullopt;
    Json object;
    try {
        object = Json::Parse(line, "bot");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Both keys must be present, so other JSON lines fall through to ParseStateLevelType in
    // RunCampaigns.
    if (!object.IsObject() || !object.Find("level") || !object.Find("attempts")) return std::nullopt;
    CampaignLevel level;
    level.level = static_cast<int>(IntegerOr(object, "level", -1));
    const Json* type = object.Find("type");
    level.type = type && type->IsString() ? type->AsString() : "";
    level.attempts = static_cast<int>(IntegerOr(object, "attempts", 1));
    level.lostInBattle = static_cast<int>(IntegerOr(object, "lostInBattle", 0));
    level.seconds = NumberOr(object, "seconds", 0);
    level.gems = IntegerOr(object, "gems", 0);
    level.multiplier = NumberOr(object, "multiplier", 0);
    level.balance = IntegerOr(object, "balance", 0);
    level.powerLevel = static_cast<int>(IntegerOr(object, "powerLevel", 0));
    level.hatsOwned = static_cast<int>(IntegerOr(object, "hatsOwned", 0));
    level.hatsOnSale = static_cast<int>(IntegerOr(object, "hatsOnSale", 0));
    const Json* skipped = object.Find("skipped");
    level.skipped = skipped && skipped->IsBool() && skipped->AsBool();
    return level;
}

// The text "level 37 lost 10 times (4 in the arena)" gives level 37, 10 attempts and 4
// lostInBattle. The lost message is tried first and wins if the text holds both kinds.
std::optional<CampaignStop> ParseCampaignStop(std::string_view errors) {
    static const std::regex lost(R"(level (\d+) lost (\d+) times(?: \((\d+) in the arena\))?)");
    static const std::regex stuck(R"(no progress for [0-9.]+ s at level (-?\d+)[^\n]*)");
    // match points into this copy, so the copy has to live as long as match is used.
    const std::string text(errors);
    std::smatch match;
    if (std::regex_search(text, match, lost)) {
        CampaignStop stop;
        stop.level = std::stoi(match[1]);
        stop.attempts = std::stoi(match[2]);
        stop.message = match[0];
        // The part in brackets is optional, and stoi would throw on an empty group.
        if (match[3].matched) stop.lostInBattle = std::stoi(match[3]);
        return stop;
    }
    if (std::regex_search(text, match, stuck)) {
        CampaignStop stop;
        stop.level = std::stoi(match[1]);
        stop.message = match[0];
        return stop;
    }
    return std::nullopt;
}

std::optional<std::string> ParseStateLevelType(std::string_view line) {
    if (line.empty() || line.front() != '{') return std::nullopt;
    // Text that isn't valid JSON counts as a line of another kind, not as an error.
    try {
        const Json object = Json::Parse(line, "state");
        const Json* type = object.IsObject() ? object.Find("levelType") : nullptr;
        if (type && type->IsString()) return type->AsString();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void WriteSaveAtLevel(const std::string& folder, int level) {
    // Deletes whatever the folder holds, so give it only a folder made for this. A leftover from
    // an earlier run then can't mix in.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PreferencesStore store(folder);
    // The members the player's save leaves out keep the values of a new game.
    Json player = Json::Object();
    player["_levelNumber"] = level;
    store.SetString("PlayerState", player.Dump());
    store.Save();
}

double ResidentMiBOf(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string key;
    // Finds "VmRSS: 204800 kB" and returns 200. A process that has gone gives no file, and one
    // that has exited but not been waited for has no such line; both return 0.
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

std::vector<Campaign> RunCampaigns(const std::string& playtest, uint64_t seed, const std::vector<CampaignJob>& work,
                                   int jobs, const std::string& size) {
    std::vector<Campaign> done(work.size());
    for (size_t i = 0; i < work.size(); ++i) {
        done[i].skill = work[i].skill;
        done[i].fromLevel = work[i].fromLevel;
    }
    std::vector<Child> running;
    size_t next = 0;
    // Called once both streams are closed. waitpid blocks until the process exits, and the save
    // folder is removed only after that, as the process may use it until then.
    auto finish = [&](Child& child) {
        int status = 0;
        waitpid(child.pid, &status, 0);
        Campaign& campaign = done[child.index];
        campaign.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - child.started).count();
        campaign.gaveUp = ParseCampaignStop(child.errText);
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A bot that gave up is a result, not a failure, even if its process ended with an error
        // status.
        if (!clean && !campaign.gaveUp)
            campaign.failure = child.errText.empty() ? fmt::format("playtest ended with status {}", status) : child.errText;
        if (!child.save.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(child.save, ignored);
        }
    };
    while (next < work.size() || !running.empty()) {
        // At least one job runs, since with 0 the loop would start nothing and never end.
        while (next < work.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            running.push_back(Spawn(playtest, seed, work[next], size, next));
            ++next;
        }
        std::vector<pollfd> fds;
        for (const Child& child : running) {
            if (child.out >= 0) fds.push_back({child.out, POLLIN, 0});
            if (child.err >= 0) fds.push_back({child.err, POLLIN, 0});
        }
        // Waits for output for at most 25 ms, so memory is sampled even while the children are
        // silent. A signal also makes poll fail, and the round is then repeated.
        if (poll(fds.data(), fds.size(), kSampleMs) < 0) continue;
        for (Child& child : running) child.peakMiB = std::max(child.peakMiB, ResidentMiBOf(child.pid));
        for (Child& child : running) {
            char buffer[4096];
            for (int* fd : {&child.out, &child.err}) {
                if (*fd < 0) continue;
                pollfd probe{*fd, POLLIN, 0};
                // Asks again for this one stream without waiting, as a read on an open pipe with
                // nothing in it would hold up all the others.
                if (poll(&probe, 1, 0) <= 0) continue;
                const ssize_t got = read(*fd, buffer, sizeof buffer);
                if (got <= 0) {
                    CloseFd(*fd);
                    continue;
                }
                if (fd == &child.err) {
                    child.errText.append(buffer, static_cast<size_t>(got));
                    continue;
                }
                child.outBuffer.append(buffer, static_cast<size_t>(got));
                // One read may hold several lines or half of one; the rest waits in outBuffer for
                // the next read.
                for (size_t end; (end = child.outBuffer.find('\n')) != std::string::npos;) {
                    const std::string line = child.outBuffer.substr(0, end);
                    child.outBuffer.erase(0, end + 1);
                    if (auto level = ParseCampaignLevel(line)) {
                        // Read as the line comes: the bot prints it as the next level loads.
                        level->rssMiB = ResidentMiBOf(child.pid);
                        level->rssPeakMiB = std::max(child.peakMiB, level->rssMiB);
                        // The next level's peak starts from here. With a sampled peak of 180 and
                        // 150 now, this level gets 150 and 180, and the next begins at 150.
                        child.peakMiB = level->rssMiB;
                        done[child.index].levels.push_back(std::move(*level));
                    } else if (auto type = ParseStateLevelType(line); type && done[child.index].fromType.empty()) {
                        done[child.index].fromType = *type;
                    }
                }
            }
        }
        for (auto it = running.begin(); it != running.end();) {
            if (it->out < 0 && it->err < 0) {
                finish(*it);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    return done;
}

}  // namespace qv
