// The shipped game playing one level headless, as the playtest does it: the first level, the first boss level
// (level 2) and the first gym level (level 7). The skilled bot plays from a fresh save, the levels before the
// measured one undrawn, with a fixed seed at 540 x 960 on whatever GL the machine has (the software rasteriser under
// SDL_VIDEODRIVER=offscreen), with the display the game opens and its music playing, drawing every 30th tick. The counters are the playtest's `stats` over the whole
// level: a drawn frame's and a tick's 50th and 99th percentiles in milliseconds, the most draw calls and
// triangles of a picture, and the resident memory at the end.
//
// The popups that open over the track are measured the same way, each for ten seconds from the tap that opens
// it, or from when the game has opened it.
//
// Targets on a phone-sized picture: frame under 16.7 ms at the 99th percentile, tick under 2 ms, fewer than 300
// draw calls, under 200 MiB resident.
#include "app/Application.h"
#include "app/GameHost.h"
#include "app/GameRenderer.h"
#include "app/GameSession.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Display.h"
#include "engine/serialization/Json.h"
#include "tools/playtest/PlaytestDriver.h"
#include "tools/playtest/PlaytestScript.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// The first pictures compile the rasteriser's shaders, upload the level's meshes and prepare the texts, under
// the start-up cover in the game (the first takes only what the start-up screen shows, the second the rest): two
// are drawn, then the figures start again. The levels before the measured one are won first, undrawn.
std::string Script(int64_t levelsBefore) {
    std::string script;
    if (levelsBefore > 0) script += "play " + std::to_string(levelsBefore) + "\n";
    return script + "measure\nwait 1\nmeasure\nplay 1\nstats\n";
}

// The popups that open over the track once nine levels are won and every heads-up button shows: those a
// button opens, measured from the tap, and those the game opens itself (the win and the revive offer, the day's
// gifts on a new day, the chest room, the monsters offer), measured from when they stand open.
struct PopupCase {
    const char* popup;
    const char* button;  // the heads-up button that opens it, or null
    const char* opening;  // otherwise: what brings it up
};
constexpr PopupCase kPopups[] = {
    {"Characters", "CharactersButton/Characters", nullptr},
    {"Settings", "SettingsButton/Button", nullptr},
    {"Monsters", "MonstersButton/Button", nullptr},
    {"SkinShop", "SkinShopButton/SkinShop", nullptr},
    {"Missions", "MissionsButton/Missions", nullptr},
    {"Badges", "BadgesButton/Badges", nullptr},
    {"Tournament", "Tournament", nullptr},
    // A word found and claimed hides its button until the next day's word, which a level load brings.
    {"Words", nullptr, "clock +1d\nplay 1\nwait 4\ntap Words\nexpect popup Words 1"},
    {"Win", nullptr, "play-until popup Win"},
    // Not steered, the squad runs into the first obstacles and loses its battle.
    {"Revive", nullptr, "wait 1\ntap 0.5 0.5\nexpect popup Revive 60"},
    {"DailyGifts", nullptr, "clock +1d\nplay-until popup DailyGifts"},
    {"ChestRoom", nullptr, "play-until popup ChestRoom"},
    {"MonstersOffer", nullptr, "play-until popup MonstersOffer"},
};
constexpr int64_t kPopupLevelsBefore = 9;

/// Ten seconds of the popup open over the track: from the tap that opens it (it springs in, then stands), or
/// from when the game has opened it.
std::string PopupScript(const PopupCase& popup) {
    const std::string start = "play " + std::to_string(kPopupLevelsBefore) + "\n";
    // The word's strip slides over the heads-up buttons for about three seconds after a level loads, its button
    // faded under it: the buttons are tapped once it has gone.
    if (popup.button)
        return start + "wait 4\nmeasure\nwait 1\nmeasure\ntap " + popup.button + "\nexpect popup " + popup.popup +
               " 1\nwait 10\nstats\n";
    return start + popup.opening + "\nmeasure\nwait 1\nmeasure\nwait 10\nexpect popup " + popup.popup + "\nstats\n";
}

/// The last line the driver printed: `stats`.
qv::Json LastLine(const std::string& text) {
    std::string line, last;
    std::istringstream lines(text);
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return qv::Json::Parse(last, "stats");
}

/// Runs `text` on a fresh game with `seed` and reports the `stats` line it ends with.
void RunScript(benchmark::State& state, uint64_t seed, qv::EdgeSmoothing smoothing, const std::string& text) {
    qv::AppOptions options;
    options.width = 540;
    options.height = 960;
    options.seed = seed;
    options.clock = 1801216800.0;  // 2027-01-29T10:00 UTC: the same day every run
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    qv::Json stats;
    for (auto _ : state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillavex-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("cannot create a temporary save folder");
            return;
        }
        const std::filesystem::path save = pattern;
        std::ostringstream out, errors;
        int code = 0;
        {
            qv::GameEnvironment env = qv::MakeEnvironment(options, save, true);
            qv::ProcessState::ResetAll(env.seed);
            qv::Display display({.size = {options.width, options.height},
                                 .smoothing = smoothing,
                                 .vsync = false,
                                 .resizable = false});
            qv::GameRenderer renderer(display);
            qv::GameSession session(env, display.Size(), nullptr);
            qv::GameHost host(session);
            host.Start();
            session.GetAudio().PlayMusic("sounds/music_main.wav", 1.5f);  // as the game does
            std::istringstream script(text);
            qv::PlaytestDriver driver(session, &renderer, out, "bench.play");
            code = driver.Run(qv::ParsePlaytestScript(script, "bench.play"), errors);
            if (code == 0) stats = LastLine(out.str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(save, ignored);
        if (code != 0) {
            state.SkipWithError(errors.str().c_str());
            return;
        }
    }
    for (const char* key : {"frameMsP50", "frameMsP99", "tickMsP50", "tickMsP99", "tickMsMax", "drawCallsMax", "trianglesMax", "rssMiB", "frames"})
        if (const qv::Json* value = stats.Find(key)) state.counters[key] = value->AsDouble();
}

void BM_PlayedLevel(benchmark::State& state) {
    RunScript(state, static_cast<uint64_t>(state.range(0)), static_cast<qv::EdgeSmoothing>(state.range(1)),
              Script(state.range(2)));
}

/// Seed, then the popup (an index into kPopups).
void BM_PopupOverTrack(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(1));
    if (index >= std::size(kPopups)) {
        state.SkipWithError("no such popup");
        return;
    }
    state.SetLabel(kPopups[index].popup);
    RunScript(state, static_cast<uint64_t>(state.range(0)), qv::EdgeSmoothing::Auto, PopupScript(kPopups[index]));
}

// Seed, edge smoothing, then the levels won before the measured one. Edge smoothing: the game's choice for this
// device, and 4x multisampling, which shows what that costs a software rasteriser. The boss level (2), the bonus
// level (6) and the gym level (7) are measured with the game's choice. Resident memory is the process's: run one
// case a process to compare it.
BENCHMARK(BM_PlayedLevel)
    ->Args({7, static_cast<int64_t>(qv::EdgeSmoothing::Auto), 0})
    ->Args({7, static_cast<int64_t>(qv::EdgeSmoothing::Multisample), 0})
    ->Args({7, static_cast<int64_t>(qv::EdgeSmoothing::Auto), 2})
    ->Args({7, static_cast<int64_t>(qv::EdgeSmoothing::Auto), 6})
    ->Args({7, static_cast<int64_t>(qv::EdgeSmoothing::Auto), 7})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_PopupOverTrack)
    ->ArgsProduct({{7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
