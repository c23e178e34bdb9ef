/*
 * Turns argv into checked options in two passes. CLI11 first collects the value options as plain
 * text, then small parsers convert them, so that a bad value is reported in one line naming the
 * option and the value. ParseAppOptions reports trouble, and a request for help, by throwing;
 * ParseAppOptionsOrExitCode catches those two exceptions and turns them into printed text and an
 * exit code. An option that is not given keeps its default from AppOptions.
 */
#include "app/AppOptions.h"

#include "engine/serialization/Record.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>

namespace qv {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

template <class E>
E ParseNamed(std::string_view option, std::string_view text) {
    if (auto value = EnumFromName<E>(text)) return *value;
    throw OptionsError(fmt::format("{}: unknown value '{}' (expected {})", option, text, JoinEnumNames(EnumNames(E{}))));
}

std::pair<int, int> ParseSize(std::string_view text) {
    auto bad = [&] {
        return OptionsError(fmt::format("--size: '{}' is not WIDTHxHEIGHT with sides from {} to {} pixels", text,
                                        kMinSide, kMaxSide));
    };
    // The first lower-case x divides the text: in 540x960 it stands at index 3, so 540 is read
    // before it and 960 after it. 540X960 has none and is refused.
    auto x = text.find('x');
    if (x == std::string_view::npos) throw bad();
    int width = 0, height = 0;
    auto w = std::from_chars(text.data(), text.data() + x, width);
    auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointers are compared too; without that, 540x960px would pass as 540x960. An empty side
    // fails by its error code.
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != text.data() + text.size())
        throw bad();
    // A minus sign gets past from_chars into a signed int, so it is this range check that refuses
    // negative sides.
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) throw bad();
    return {width, height};
}

uint64_t ParseSeed(std::string_view text) {
    uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // For an unsigned type from_chars takes no minus sign, and it reports 2^64 or more as out of
    // range, so neither can wrap into some other seed.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw OptionsError(fmt::format("--seed: '{}' is not a whole number from 0 to {}", text, UINT64_MAX));
    return seed;
}

// CLI11's messages may span lines; the first line names the option.
std::string FirstLine(std::string text) {
    if (auto end = text.find('\n'); end != std::string::npos) text.resize(end);
    return text;
}

}  // namespace

AppOptions ParseAppOptions(int argc, const char* const* argv, Program program) {
    const bool playtest = program == Program::Playtest;
    CLI::App cli(playtest ? "Plays a script of touches and checks against the game, with no window."
                          : "Quillavex, a runner with monsters.",
                 playtest ? "playtest" : "quillavex");
    std::string save, size, language, mode, seed, clock, script;
    bool editor = false, measureStart = false;
    cli.add_option("--save", save, "Save folder (holds preferences.db)");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT");
    cli.add_option("--language", language, "EN, JP or KO");
    cli.add_option("--mode", mode, "production, preproduction, development or development-no-ads");
    cli.add_flag("--editor", editor, "Open the authoring tools");
    cli.add_option("--seed", seed, "Random seed");
    cli.add_option("--clock", clock, "Wall clock at start, e.g. 2027-01-31T18:00 (UTC)");
    if (!playtest)
        cli.add_flag("--measure-start", measureStart,
                     "Print the seconds from the process's start to each step of the start; quit at TAP TO PLAY");
    // Checked after parsing, so that an unknown option is named before a missing script.
    if (playtest) cli.add_option("script", script, "Script file, or - for standard input");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first, or --help would
        // end as an error.
        throw OptionsHelp(cli.help());
    } catch (const CLI::ParseError& e) {
        throw OptionsError(FirstLine(e.what()));
    }

    if (playtest && script.empty()) throw OptionsError("a script is required: playtest [options] SCRIPT (- reads standard input)");
    AppOptions options;
    // count() tells an option given with an empty value from one not given: the first is an error,
    // the second keeps the default.
    if (cli.count("--save")) {
        if (save.empty()) throw OptionsError("--save: the folder name is empty");
        options.saveFolder = save;
    }
    if (cli.count("--size")) std::tie(options.width, options.height) = ParseSize(size);
    if (cli.count("--language")) options.language = ParseNamed<Language>("--language", language);
    if (cli.count("--mode")) options.mode = ParseNamed<BuildMode>("--mode", mode);
    options.editor = editor;
    options.measureStart = measureStart;
    if (cli.count("--seed")) options.seed = ParseSeed(seed);
    if (cli.count("--clock")) {
        options.clock = WallClock::ParseIso(clock);
        if (!options.clock)
            throw OptionsError(fmt::format("--clock: '{}' is not a date and time like 2027-01-31T18:00", clock));
    }
    options.script = script;
    return options;
}

std::optional<int> ParseAppOptionsOrExitCode(int argc, const char* const* argv, Program program, AppOptions& options) {
    try {
        // Assigned only after parsing has succeeded, so the caller's options stay as they were
        // when an exit code is returned.
        options = ParseAppOptions(argc, argv, program);
    } catch (const OptionsHelp& help) {
        std::fputs(help.what(), stdout);
        return 0;
    } catch (const OptionsError& e) {
        std::fprintf(stderr, "%s: %s\n", program == Program::Game ? "quillavex" : "playtest", e.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace qv
