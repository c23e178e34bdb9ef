#pragma once
// The windowed game: opens the display, pumps SDL events, ticks the session at 60 ticks a second of game
// time and draws.
//
//     int main(int argc, char** argv) { return qv::RunGame(argc, argv); }
//
// Pacing: each pass runs the ticks that real time owes (TickPacer: several for a slow display, up to a bound)
// and draws one picture when at least one tick ran, so a fast display shows no more than 60 pictures a second.
// While the window has lost focus the loop sleeps on the event queue; no time is owed when it returns.
#include "app/AppOptions.h"
#include "engine/scene/World.h"

#include <filesystem>

namespace qv {

/// The save folder the game uses when --save is not given: SDL's preference path for the game.
std::filesystem::path DefaultSaveFolder();

/// The environment the options describe. `manualClock`: the wall clock moves with game ticks (the playtest);
/// otherwise it follows the machine, shifted to --clock when given.
GameEnvironment MakeEnvironment(const AppOptions& options, std::filesystem::path saveFolder, bool manualClock);

class Application {
public:
    explicit Application(AppOptions options) : _options(std::move(options)) {}
    /// Runs until the window closes; returns the process's exit code. Throws on a display that cannot open.
    int Run();

private:
    AppOptions _options;
};

/// The whole program: options, then the application; errors become one line on standard error and exit 1
/// (2 for bad options).
int RunGame(int argc, char** argv);

}  // namespace qv
