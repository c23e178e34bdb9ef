// Kills the game at random moments and checks what a player takes for granted after each restart.
//
//     kill-run PLAYTEST KILLS SEED WORKDIR
//
// One save folder lives through every round. A round plays a random script (levels, random touches over
// every screen, waits) under a wall clock that moves three hours a round, and is ended at a random moment
// by SIGKILL or SIGTERM. The game is then started again on the same save, and:
// - the store opens and passes SQLite's integrity check, and every JSON value in it parses;
// - the restart logs nothing: no key that the game could not read, no value repaired, no error;
// - nothing shown as saved is lost: the saved level is at least every level the player was shown, and the
//   gems balance equals every gem the game reported paid, less every gem it reported spent (its analytics
//   log, written just after each change is committed);
// - no reward is paid twice: no level is won and paid twice, no calendar day pays two daily gifts.
// A SIGTERM must end the run within five seconds (exit 128 + 15), as the system closing the game would.
// Exits 0 when every round held, 1 naming the round and the fault otherwise.
#include "engine/math/Random.h"
#include "engine/serialization/Json.h"

#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using qv::Json;

namespace {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::optional<Json> ParseLine(const std::string& line) {
    try {
        return Json::Parse(line);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Exit {
    bool signalled = false;
    int code = 0;  // exit code, or the signal's number
};

/// Starts the playtest on `script` in `folder`; standard output and error go to files there.
pid_t Spawn(const std::string& playtest, const fs::path& folder, const std::vector<std::string>& options,
            const fs::path& script) {
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child > 0) return child;
    if (::chdir(folder.c_str()) != 0) ::_exit(120);
    int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) ::_exit(121);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<std::string> args{playtest};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(script.string());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(playtest.c_str(), argv.data());
    ::_exit(122);
}

Exit Decode(int status) {
    if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}

/// Waits up to `seconds` for the child; empty while it still runs.
std::optional<Exit> WaitFor(pid_t child, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return Decode(status);
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The store opens, holds together, and every JSON value in it parses.
std::map<std::string, std::string> CheckStore(const fs::path& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw Fault("the store does not open: " + message);
    }
    std::map<std::string, std::string> values;
    std::string problem;
    auto query = [&](const char* sql, auto&& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            problem = sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    auto text = [](sqlite3_stmt* statement, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    };
    query("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        if (text(s, 0) != "ok") problem = "integrity check: " + text(s, 0);
    });
    query("SELECT key, value FROM preferences", [&](sqlite3_stmt* s) { values[text(s, 0)] = text(s, 1); });
    sqlite3_close(db);
    if (!problem.empty()) throw Fault("the store is damaged: " + problem);
    for (const auto& [key, value] : values) {
        if (value.empty() || (value.front() != '{' && value.front() != '[')) continue;
        try {
            Json::Parse(value);
        } catch (const std::exception& e) {
            throw Fault(fmt::format("key {} does not parse: {}", key, e.what()));
        }
    }
    return values;
}

/// What the game's analytics log says was paid and spent, in order.
struct Ledger {
    int64_t balance = 0;
    std::string level = "001";                 // the level last started
    std::set<std::string> paidLevels;          // levels whose win paid
    std::set<int64_t> giftDays;                // calendar days that paid a daily gift

    void Read(const std::string& log, int64_t day) {
        for (const auto& line : Lines(log)) {
            auto json = ParseLine(line);
            if (!json || !json->IsObject()) throw Fault("services.log holds a line that is not JSON: " + line);
            const Json* service = json->Find("service");
            const Json* call = json->Find("call");
            if (!service || !call || service->AsString() != "analytics") continue;
            if (call->AsString() == "Progression" && json->Find("status")->AsString() == "Start") {
                level = json->Find("level")->AsString();
            } else if (call->AsString() == "Resource" && json->Find("currency")->AsString() == "Gems") {
                const auto amount = static_cast<int64_t>(json->Find("amount")->AsDouble());
                const std::string& id = json->Find("itemId")->AsString();
                if (json->Find("flow")->AsString() == "Source") {
                    balance += amount;
                    if (id == "Win" && !paidLevels.insert(level).second)
                        throw Fault(fmt::format("level {} paid its win twice", level));
                    if (id == "DailyGifts" && !giftDays.insert(day).second)
                        throw Fault(fmt::format("day {} paid two daily gifts", day));
                } else {
                    balance -= amount;
                }
            }
        }
    }
};

std::string RoundScript(qv::Random& random) {
    std::string script = "wait 0.3\nstate\n";
    for (int i = 0; i < 5; ++i) {
        double roll = random.NextDouble();
        if (roll < 0.4) {
            script += "play 1\n";
        } else if (roll < 0.55) {
            script += "play 2\n";
        } else if (roll < 0.9) {
            script += fmt::format("monkey {}\n", random.RangeInt(15, 61));
        } else {
            script += "wait 2\n";
        }
        script += "state\n";
    }
    return script;
}

std::string Iso(int64_t secondsSinceEpoch) {
    std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M", &utc);
    return text;
}

std::string FirstLine(const std::string& text) {
    auto lines = Lines(text);
    return lines.empty() ? std::string("(nothing)") : lines.front();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: kill-run PLAYTEST KILLS SEED WORKDIR\n");
        return 2;
    }
    const std::string playtest = fs::absolute(argv[1]).string();
    const int kills = std::atoi(argv[2]);
    const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    const fs::path work = fs::absolute(argv[4]);
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path save = work / "save", log = save / "services.log", script = work / "round.play";
    const fs::path check = work / "check.play";
    std::ofstream(check) << "wait 0.5\nstate\n";

    qv::Random random(seed);
    Ledger ledger;
    int64_t shownLevel = 0;  // the highest level the player was shown, counted from 0
    std::set<int64_t> wonLevels;
    const int64_t start = 1830157200;  // 2027-12-30T09:00 UTC
    int signalled[2] = {0, 0};
    int round = 0;
    try {
        for (; round < kills; ++round) {
            const int64_t now = start + round * 3 * 3600;
            const int64_t day = now / 86400;
            const std::vector<std::string> options{"--save", save.string(), "--seed", std::to_string(seed * 1000 + round),
                                                   "--clock", Iso(now)};
            std::ofstream(script) << RoundScript(random);
            // What the round started from, kept so that a failing round can be played again.
            fs::remove_all(work / "before");
            if (fs::exists(save)) fs::copy(save, work / "before", fs::copy_options::recursive);

            // The round, ended at a random moment.
            const bool term = random.NextDouble() < 0.5;
            const double delay = 0.2 + random.NextDouble() * 8.0;
            pid_t child = Spawn(playtest, work, options, script);
            std::optional<Exit> exit = WaitFor(child, delay);
            bool killed = !exit;
            if (!exit) {
                ::kill(child, term ? SIGTERM : SIGKILL);
                exit = WaitFor(child, 5.0);
                if (!exit) {
                    ::kill(child, SIGKILL);
                    WaitFor(child, 5.0);
                    throw Fault("the game did not end within 5 s of SIGTERM");
                }
            }
            const std::string out = ReadFile(work / "stdout.txt"), err = ReadFile(work / "stderr.txt");
            if (killed && term) {
                if (exit->signalled || (exit->code != 128 + SIGTERM && exit->code != 0))
                    throw Fault(fmt::format("SIGTERM ended the game with {} {}: {}", exit->signalled ? "signal" : "code",
                                            exit->code, FirstLine(err)));
                ++signalled[0];
            } else if (killed) {
                ++signalled[1];
            } else if (exit->signalled || exit->code != 0) {
                throw Fault(fmt::format("the round failed by itself: {}", FirstLine(err)));
            }
            for (const auto& line : Lines(out)) {
                auto json = ParseLine(line);
                if (!json || !json->IsObject()) continue;
                const Json* level = json->Find("level");
                if (!level || !level->IsInt()) continue;
                if (json->Find("attempts")) {
                    // A level the bot won and claimed; the next one stood ready, so the step past it was saved.
                    if (!wonLevels.insert(level->AsInt()).second)
                        throw Fault(fmt::format("level {} was won and paid twice", level->AsInt()));
                    shownLevel = std::max(shownLevel, level->AsInt() + 1);
                } else {
                    shownLevel = std::max(shownLevel, level->AsInt());
                }
            }
            fs::copy_file(work / "stdout.txt", work / "round-stdout.txt", fs::copy_options::overwrite_existing);
            fs::copy_file(work / "stderr.txt", work / "round-stderr.txt", fs::copy_options::overwrite_existing);
            if (fs::exists(log)) {
                fs::copy_file(log, work / "round-services.log", fs::copy_options::overwrite_existing);
                ledger.Read(ReadFile(log), day);
            }
            fs::remove(log);

            // The restart.
            pid_t again = Spawn(playtest, work, options, check);
            std::optional<Exit> checked = WaitFor(again, 120);
            if (!checked) {
                ::kill(again, SIGKILL);
                WaitFor(again, 5.0);
                throw Fault("the restart did not finish");
            }
            const std::string checkErr = ReadFile(work / "stderr.txt");
            if (checked->signalled || checked->code != 0 || !checkErr.empty())
                throw Fault(fmt::format("the restart was not clean: {}", FirstLine(checkErr)));
            if (fs::exists(log)) {
                fs::copy_file(log, work / "check-services.log", fs::copy_options::overwrite_existing);
                ledger.Read(ReadFile(log), day);
            }
            fs::remove(log);

            auto values = CheckStore(save / "preferences.db");
            // A game ended before its first save starts afresh.
            Json player = values.count("PlayerState") ? Json::Parse(values.at("PlayerState")) : Json::Object();
            const int64_t level = player.Find("_levelNumber") ? player.Find("_levelNumber")->AsInt() : 0;
            const int64_t gems = player.Find("GemsBalance") ? player.Find("GemsBalance")->AsInt() : 0;
            if (level < shownLevel)
                throw Fault(fmt::format("the player was shown level {} but the save holds level {}", shownLevel, level));
            shownLevel = level;
            if (gems != ledger.balance)
                throw Fault(fmt::format("the save holds {} gems but the game paid and spent {} in all", gems, ledger.balance));
            std::printf("round %d: %s after %.2f s, level %lld, %lld gems\n", round,
                        !killed ? "finished" : term ? "SIGTERM" : "SIGKILL", delay, static_cast<long long>(level),
                        static_cast<long long>(gems));
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "round %d (seed %llu): %s (its script, output and starting save are in %s)\n", round,
                     static_cast<unsigned long long>(seed * 1000 + round), e.what(), work.c_str());
        return 1;
    }
    std::printf("%d rounds held: %d ended by SIGTERM, %d by SIGKILL, %zu levels won, %zu daily gifts paid\n", kills,
                signalled[0], signalled[1], wonLevels.size(), ledger.giftDays.size());
    fs::remove_all(work);
    return 0;
}
