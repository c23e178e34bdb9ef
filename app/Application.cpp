/*
 * Runs the windowed game from command line to exit code. RunGame parses the options, checks that
 * the assets are there and turns exceptions into one line and exit code 1. Run builds the display,
 * renderer, session and host in that order, then loops over events, owed ticks and drawing until
 * the session asks to quit. The performance counter feeds TickPacer, which decides how many ticks
 * a pass runs. With start measuring on, the same loop ends once a drawn picture has the start
 * prompt.
 */
#include "app/Application.h"

#include "app/GameHost.h"
#include "app/GameRenderer.h"
#include "app/GameSession.h"
#include "app/InterfaceProbe.h"
#include "app/StartTimes.h"
#include "app/TickPacer.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <SDL.h>

#include <cstdio>

namespace qv {

std::filesystem::path DefaultSaveFolder() {
    char* path = SDL_GetPrefPath("Quillavex", "Quillavex");
    if (!path) throw std::runtime_error(std::string("no save folder: ") + SDL_GetError() + " (use --save DIR)");
    // The path is copied first, because the string belongs to SDL and is released with SDL_free on
    // the next line.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

GameEnvironment MakeEnvironment(const AppOptions& options, std::filesystem::path saveFolder, bool manualClock) {
    GameEnvironment env;
    if (manualClock) {
        // A script's run repeats exactly: the clock stands still but for the ticks (and `clock` commands).
        env.clock = WallClock::Manual(options.clock.value_or(WallClock::System().Now()), 0);
    } else {
        env.clock = WallClock::System();
        if (options.clock) env.clock.Set(*options.clock);
    }
    env.language = options.language;
    env.seed = options.seed;
    env.saveFolder = std::move(saveFolder);
    env.mode = options.mode;
    env.editor = options.editor;
    return env;
}

int Application::Run() {
    StartTimes times(_options.measureStart, stdout);
    times.Mark("main");
    GameEnvironment env = MakeEnvironment(_options, _options.saveFolder.value_or(DefaultSaveFolder()), false);
    ProcessState::ResetAll(env.seed);
    Display display({.size = {_options.width, _options.height}});
    times.Mark("window");
    GameRenderer renderer(display);
    times.Mark("renderer");
    GameSession session(env, display.Size(), nullptr);
    times.Mark("session");
    GameHost host(session);
    times.Mark("settings");
    host.Start();
    times.Mark("preloader");
    try {
        session.GetAudio().SetMusicVolume(0.6f);  // the track peaks high; effects must stay above it
        session.GetAudio().PlayMusic("sounds/music_main.wav", 1.5f);
    } catch (const std::exception& e) {
        // Music that cannot be played is logged and the game goes on without it.
        Log::Error("[Application] no music: {}", e.what());
    }
    times.Mark("music");
    bool drawn = false;
    // The start ends when the start tap's prompt shows: the first level stands ready.
    auto promptShown = [&] {
        for (const auto& target : VisibleInterface(session.Ui()))
            if (PathEndsWith(target.path, "StartTap/Prompt")) return true;
        return false;
    };
    TickPacer pacer;
    auto resize = [&] {
        display.Resized();
        // Stays 0 by 0 if SDL no longer knows the window. Points and pixels differ on high-density
        // screens, so the session gets both sizes.
        IVec2 points{0, 0};
        if (SDL_Window* window = SDL_GetWindowFromID(display.WindowId())) SDL_GetWindowSize(window, &points.x, &points.y);
        session.SetScreenSize(display.Size(), points);
    };
    // The session was built from the display's size alone; this call gives it the size in points
    // before the first event.
    resize();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize();
        session.HandleEvent(&event);
    };
    while (!session.QuitRequested()) {
        SDL_Event event;
        // A frozen game sleeps until something happens to the window.
        if (session.IsFrozen() && SDL_WaitEvent(&event)) {
            handle(event);
            // The time spent waiting frozen is not owed: count from the wake-up.
            last = SDL_GetPerformanceCounter();
        }
        while (SDL_PollEvent(&event)) handle(event);

        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // An event handled in this pass may have frozen or woken the game, so the state is asked
        // again. While it is frozen no tick and no picture follow, and the next pass goes back to
        // waiting.
        if (session.IsFrozen()) {
            pacer.Forget();
            continue;
        }
        int ticks = pacer.Advance(elapsed);
        for (int i = 0; i < ticks; ++i) session.Tick();
        // A failure during the start is thrown here, on the loop, so it reaches RunGame, which
        // reports it and returns 1.
        host.ThrowIfStartFailed();
        if (ticks > 0 && !drawn) times.Mark("first tick");
        if (ticks > 0) {
            renderer.Draw(session);
            display.Present();
            if (times.Enabled()) {
                display.Finish();  // GL only queues the picture: count it once it is drawn
                if (!drawn) times.Mark("first picture");
                drawn = true;
                if (promptShown()) {
                    times.Mark("TAP TO PLAY");
                    break;
                }
            }
        } else {
            // The cast drops the fraction of a millisecond: 10.7 ms asks for a sleep of 10, and
            // the next pass ticks or waits again.
            SDL_Delay(static_cast<uint32_t>(pacer.SecondsUntilNextTick() * 1000));
        }
    }
    return 0;
}

int RunGame(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseAppOptionsOrExitCode(argc, argv, Program::Game, options)) return *exitCode;
    // Checked before the Application exists, so that missing assets end in a message without a
    // window opening first.
    if (std::string problem = MissingAssetsProblem(); !problem.empty()) {
        std::fprintf(stderr, "quillavex: %s\n", problem.c_str());
        return 1;
    }
    try {
        return Application(std::move(options)).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillavex: %s\n", e.what());
        return 1;
    }
}

}  // namespace qv
