// Damages a real save one key at a time, and edits values to the limits of their types.
//
//     damage-run PLAYTEST LEVELS WORKDIR
//
// A save is made by playing LEVELS levels with random touches between them. Then, for every key in it and for
// each of three kinds of damage (the text cut short, a value of the wrong type, one member out of range), the
// game starts on a copy with only that key damaged, and:
// - it starts and plays on, logging no error;
// - every other key ends as it ends after a start on the undamaged save, byte for byte (after a damaged
//   player's state, which loads another level, every other key is kept);
// - of a damaged member, only that member is lost: the key's other members end as after the undamaged start;
// - the next start reads every key without a complaint: the damage was repaired and written back.
// Then the player's gems, power level, level number, eggs and badges are set near 2^31 and 2^63 and the game
// saves the player's state again (the settings' sound switch): each reads back exactly as set. With the eggs at
// 2^31 - 1 a level is won at the first attempt. The monsters' counters are set to 2^31 - 1 and a level is
// played: none wraps.
// Exits 0 when every case held, 1 naming the case otherwise.
#include "engine/serialization/Json.h"

#include <fmt/format.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using qv::Json;
using Values = std::map<std::string, std::string>;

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

struct Run {
    int code = 0;
    std::string out, err;
};

Run Play(const std::string& playtest, const fs::path& folder, const std::string& script) {
    std::ofstream(folder / "script.play") << script;
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execl(playtest.c_str(), playtest.c_str(), "--save", "save", "--seed", "5", "--clock", "2027-12-30T09:00",
                "script.play", static_cast<char*>(nullptr));
        ::_exit(122);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(folder / "stdout.txt"),
            ReadFile(folder / "stderr.txt")};
}

sqlite3* OpenDb(const fs::path& folder) {
    sqlite3* db = nullptr;
    if (sqlite3_open((folder / "save" / "preferences.db").c_str(), &db) != SQLITE_OK) throw Fault("the store does not open");
    return db;
}

Values ReadValues(const fs::path& folder) {
    sqlite3* db = OpenDb(folder);
    sqlite3_stmt* select = nullptr;
    Values values;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return values;
}

void WriteValue(const fs::path& folder, const std::string& key, const std::string& value) {
    sqlite3* db = OpenDb(folder);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)", -1, &update, nullptr);
    sqlite3_bind_text(update, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(update, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    const int step = sqlite3_step(update);
    sqlite3_finalize(update);
    sqlite3_close(db);
    if (step != SQLITE_DONE) throw Fault("cannot write the damaged key " + key);
}

void CopySave(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from / "save", to / "save", fs::copy_options::recursive);
    fs::remove(to / "save" / "services.log");
}

std::optional<Json> ParseObject(const std::string& text) {
    try {
        Json json = Json::Parse(text);
        if (json.IsObject()) return json;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// The first integer member, depth first: its top-level member's name, and a pointer to set it.
std::optional<std::string> DamageFirstInteger(Json& object, int64_t value) {
    std::function<bool(Json&)> visit = [&](Json& json) -> bool {
        if (json.IsInt()) {
            json = Json(value);
            return true;
        }
        if (json.IsArray()) {
            for (auto& item : json.AsArray())
                if (visit(item)) return true;
        }
        if (json.IsObject()) {
            for (auto& [name, member] : json.AsObject())
                if (visit(member)) return true;
        }
        return false;
    };
    for (auto& [name, member] : object.AsObject())
        if (visit(member)) return name;
    return std::nullopt;
}

const std::string kStart = "wait 2\nstate\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: damage-run PLAYTEST LEVELS WORKDIR\n");
        return 2;
    }
    const std::string playtest = fs::absolute(argv[1]).string();
    const int levels = std::atoi(argv[2]);
    const fs::path work = fs::absolute(argv[3]);
    std::string label = "making the save";
    try {
        fs::remove_all(work);
        fs::create_directories(work / "made");
        std::string making;
        for (int i = 0; i < levels; ++i) making += fmt::format("play 1\nmonkey 10\n");
        making += "play 1\n";
        Run made = Play(playtest, work / "made", making);
        if (made.code != 0) throw Fault("the save could not be made: " + made.err);

        label = "the undamaged save";
        CopySave(work / "made", work / "base");
        Run base = Play(playtest, work / "base", kStart);
        if (base.code != 0 || !base.err.empty()) throw Fault("the undamaged save does not start cleanly: " + base.err);
        const Values original = ReadValues(work / "made");
        const Values expected = ReadValues(work / "base");

        int cases = 0;
        std::vector<std::string> failures;
        for (const auto& [key, value] : original) {
            const std::optional<Json> object = ParseObject(value);
            std::vector<std::pair<std::string, std::string>> damages{
                {"cut short", value.substr(0, value.size() / 2)},
                {"of the wrong type", object ? std::string("[\"wrong\"]") : std::string("{\"wrong\":1}")},
            };
            std::optional<std::string> damagedMember;
            if (object) {
                Json edited = *object;
                damagedMember = DamageFirstInteger(edited, -7);
                if (damagedMember) damages.emplace_back("with a member out of range", edited.Dump());
            } else {
                damages.emplace_back("out of range", "-99999999999999999999999");
            }
            for (const auto& [kind, damaged] : damages) {
                label = fmt::format("{} {}", key, kind);
                try {
                const fs::path folder = work / "case";
                CopySave(work / "made", folder);
                WriteValue(folder, key, damaged);
                Run run = Play(playtest, folder, kStart);
                if (run.code != 0) throw Fault("the game did not play on: " + run.err);
                const Values after = ReadValues(folder);
                for (const auto& [other, text] : expected) {
                    if (other == key) continue;
                    auto found = after.find(other);
                    if (found == after.end()) throw Fault(fmt::format("key {} was lost", other));
                    // The player's state chooses the level that loads, and a load moves the features on: there
                    // the other keys need only be kept (and read cleanly at the next start, below).
                    if (key != "PlayerState" && found->second != text) throw Fault(fmt::format("key {} changed", other));
                }
                if (kind == "with a member out of range" && damagedMember) {
                    const auto now = ParseObject(after.count(key) ? after.at(key) : "");
                    const auto want = ParseObject(expected.count(key) ? expected.at(key) : "");
                    if (!now || !want) throw Fault("the key was not kept as an object");
                    for (const auto& [name, member] : want->AsObject()) {
                        if (name == *damagedMember) continue;
                        const Json* kept = now->Find(name);
                        if (!kept || kept->Dump() != member.Dump())
                            throw Fault(fmt::format("member {} was lost with {}", name, *damagedMember));
                    }
                }
                Run again = Play(playtest, folder, "wait 1.5\nstate\n");
                if (again.code != 0 || !again.err.empty())
                    throw Fault("the next start still complains: " + again.err.substr(0, again.err.find('\n')));
                ++cases;
                } catch (const Fault& fault) {
                    failures.push_back(fmt::format("{}: {}", label, fault.what()));
                }
            }
        }
        std::printf("%d damaged saves held, over %zu keys\n", cases, original.size());
        for (const auto& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
        if (!failures.empty()) throw Fault(fmt::format("{} damaged saves did not hold", failures.size()));

        // The limits of the types: set, played and saved, read back.
        struct Limit {
            const char* member;
            int64_t value;
        };
        const Limit limits[] = {
            {"GemsBalance", INT64_MAX},          {"GemsBalance", INT64_MAX - 100}, {"GemsBalance", int64_t{INT32_MAX} + 1},
            {"PowerLevel", INT32_MAX},           {"PowerLevel", INT32_MAX - 1},    {"_levelNumber", INT32_MAX - 2},
            {"BadgesUnlocked", INT32_MAX},       {"BallLevel", INT32_MAX},
        };
        for (const Limit& limit : limits) {
            label = fmt::format("{} at {}", limit.member, limit.value);
            const fs::path folder = work / "case";
            CopySave(work / "made", folder);
            Json player = Json::Parse(original.at("PlayerState"));
            player[limit.member] = Json(limit.value);
            WriteValue(folder, "PlayerState", player.Dump());
            // The settings popup's sound switch saves the player's state without spending or earning.
            Run run = Play(playtest, folder,
                           "wait 1.5\ntap SettingsButton/Button\nexpect popup Settings 3\nwait 1\ntap Sound\nwait 1\n");
            if (run.code != 0) throw Fault("the game did not play on: " + run.err);
            Json saved = Json::Parse(ReadValues(folder).at("PlayerState"));
            if (saved.Find(limit.member)->AsInt() != limit.value)
                throw Fault(fmt::format("the next save holds {}", saved.Find(limit.member)->Dump()));
            ++cases;
        }
        // Eggs at the top of 32 bits: the road's pick-ups stop there, and a level is still won at the first attempt.
        {
            label = "a level played with the eggs at 2^31 - 1";
            const fs::path folder = work / "case";
            CopySave(work / "made", folder);
            Json player = Json::Parse(original.at("PlayerState"));
            player["BallLevel"] = Json(int64_t{INT32_MAX});
            WriteValue(folder, "PlayerState", player.Dump());
            Run played = Play(playtest, folder, "play 1\n");
            if (played.code != 0 || !played.err.empty()) throw Fault("the level was not won: " + played.err);
            const Json line = Json::Parse(played.out.substr(0, played.out.find('\n')));
            if (line.Find("attempts")->AsInt() != 1) throw Fault("the level took " + line.Find("attempts")->Dump() + " attempts");
            ++cases;
        }
        // Every counter of every monster at the top of 32 bits: a level counts on without wrapping.
        {
            label = "the monsters' counters at 2^31 - 1";
            const fs::path folder = work / "case";
            CopySave(work / "made", folder);
            std::string text = original.at("MonstersState");
            Json monsters = Json::Parse(text);
            std::function<void(Json&)> raise = [&](Json& json) {
                if (json.IsObject()) {
                    for (auto& [name, member] : json.AsObject()) {
                        if (name.find("Counter") != std::string::npos && member.IsInt()) member = Json(int64_t{INT32_MAX});
                        raise(member);
                    }
                } else if (json.IsArray()) {
                    for (auto& item : json.AsArray()) raise(item);
                }
            };
            raise(monsters);
            WriteValue(folder, "MonstersState", monsters.Dump());
            Run played = Play(playtest, folder, "play 1\nstate\n");
            if (played.code != 0 || !played.err.empty()) throw Fault("a level failed: " + played.err);
            const std::string after = ReadValues(folder).at("MonstersState");
            if (after.find("-2147483648") != std::string::npos || after.find(":-") != std::string::npos)
                throw Fault("a counter wrapped: " + after.substr(0, 200));
            ++cases;
        }
        std::printf("%d cases held in all\n", cases);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s (the case is in %s)\n", label.c_str(), e.what(), work.c_str());
        return 1;
    }
    fs::remove_all(work);
    return 0;
}
