#pragma once
// The command line shared by the game and the playtest driver.
//
//     quillavex [--save DIR] [--size WxH] [--language EN|JP|KO]
//               [--mode production|preproduction|development|development-no-ads] [--editor]
//               [--seed N] [--clock 2027-01-31T18:00] [--measure-start]
//     playtest  [the same options] SCRIPT          (SCRIPT "-" reads standard input)
//
//     auto options = qv::ParseAppOptions(argc, argv, qv::Program::Game);   // throws OptionsError
//
// A bad or unknown option, a bad value or a missing script throws OptionsError, whose message is one line
// naming the option and the value; --help throws OptionsHelp carrying the usage text.
#include "engine/core/GameEnvironment.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace qv {

enum class Program { Game, Playtest };

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Not a failure: the user asked for the usage text, which what() holds.
class OptionsHelp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AppOptions {
    /// Empty: SDL's preference path for the game, a temporary folder for the playtest.
    std::optional<std::filesystem::path> saveFolder;
    /// Window (or offscreen picture) size in pixels, portrait by default.
    int width = 540;
    int height = 960;
    Language language = Language::EN;
    BuildMode mode = BuildMode::Production;
    bool editor = false;
    uint64_t seed = 0;
    /// Seconds since 1970 UTC that the wall clock starts at; empty: the machine's time.
    std::optional<double> clock;
    /// Game only: print when the start reaches each step, and quit once "TAP TO PLAY" shows.
    bool measureStart = false;
    /// Playtest only: the script's path, or "-".
    std::string script;
};

AppOptions ParseAppOptions(int argc, const char* const* argv, Program program);

/// The programs' front door: parses into `options`, or prints the usage (exit code 0) or the one-line error
/// prefixed with the program's name (exit code 2) and returns the code the program should exit with.
std::optional<int> ParseAppOptionsOrExitCode(int argc, const char* const* argv, Program program, AppOptions& options);

}  // namespace qv
