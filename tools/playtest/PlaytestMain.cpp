#include "tools/playtest/PlaytestMain.h"

#include "app/Application.h"
#include "app/GameHost.h"
#include "app/GameRenderer.h"
#include "app/GameSession.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/LoadedLibraries.h"
#include "engine/core/ProcessState.h"
#include "tools/playtest/PlaytestDriver.h"

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>

namespace qv {
namespace {

// A fresh folder under the system's temporary folder, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillavex-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary save folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace

int RunPlaytest(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseAppOptionsOrExitCode(argc, argv, Program::Playtest, options)) return *exitCode;

    const std::string source = options.script == "-" ? "stdin" : options.script;
    std::vector<PlaytestCommand> commands;
    try {
        if (options.script == "-") {
            commands = ParsePlaytestScript(std::cin, source);
        } else {
            std::ifstream file(options.script);
            if (!file) {
                std::fprintf(stderr, "playtest: cannot open script %s\n", options.script.c_str());
                return 2;
            }
            commands = ParsePlaytestScript(file, source);
        }
    } catch (const PlaytestFailure& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }

    if (std::string problem = MissingAssetsProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), problem.c_str());
        return 1;
    }

    // No window: the same game draws into an off-screen context.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        std::optional<TemporaryFolder> temporary;
        if (!options.saveFolder) temporary.emplace();
        GameEnvironment env = MakeEnvironment(options, options.saveFolder.value_or(temporary ? temporary->Path() : ""), true);
        ProcessState::ResetAll(env.seed);
        Display display({.size = {options.width, options.height}, .vsync = false, .resizable = false});
        GameRenderer renderer(display);
        PlaytestDriver::RequestStopOnSignals();  // after the display: SDL sets its own handlers there
        KeepLoadedLibraries();  // lets the leak checker name the GL driver's own allocations
        int code = 0;
        {
            GameSession session(env, display.Size(), nullptr);
            GameHost host(session);
            host.Start();
            PlaytestDriver driver(session, &renderer, std::cout, source);
            code = driver.Run(commands, std::cerr);
            // Tests of a killed game end the process here, as a kill would: nothing saved on the way out.
            if (code == 0 && std::getenv("QV_PLAYTEST_KILL_AT_END")) {
                std::cout.flush();
                std::raise(SIGKILL);
            }
        }
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: uncaught exception: %s\n", source.c_str(), e.what());
        return 1;
    }
}

}  // namespace qv
