/*
 * Checks how command-line words become AppOptions and how those become a GameEnvironment. Parse
 * builds an argument list as main would get it; ErrorOf runs Parse and turns a refusal into text,
 * so that good and bad input can both be checked with plain comparisons. The last test feeds
 * parsed options to MakeEnvironment and compares a playtest's clock with the game's.
 */
#include "app/AppOptions.h"

#include "app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

AppOptions Parse(std::vector<const char*> args, Program program = Program::Game) {
    // Slot 0 holds the program's name, as in main's argv, so the first option stands at index 1.
    args.insert(args.begin(), "quillavex");
    return ParseAppOptions(static_cast<int>(args.size()), args.data(), program);
}

// Only OptionsError is caught; another exception escapes and fails the test. The message is copied
// into the returned string before the exception dies.
std::string ErrorOf(std::vector<const char*> args, Program program = Program::Game) {
    try {
        Parse(std::move(args), program);
    } catch (const OptionsError& e) {
        return e.what();
    }
    return "no error";
}

TEST(AppOptions, ReadsEveryOption) {
    auto options = Parse({"--save", "/tmp/s", "--size", "720x1280", "--language", "KO", "--mode", "development-no-ads",
                          "--editor", "--seed", "18446744073709551615", "--clock", "2027-01-31T18:00", "--measure-start"});
    EXPECT_EQ(options.saveFolder, std::filesystem::path("/tmp/s"));
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.language, Language::KO);
    EXPECT_EQ(options.mode, BuildMode::DevelopmentNoAds);
    EXPECT_TRUE(options.editor);
    // The text is 2^64 - 1, the largest seed; a parse through a signed or floating type would not
    // keep it.
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.clock, WallClock::ParseIso("2027-01-31T18:00"));
    EXPECT_TRUE(options.measureStart);

    auto defaults = Parse({});
    EXPECT_FALSE(defaults.saveFolder);
    EXPECT_FALSE(defaults.clock);
    EXPECT_FALSE(defaults.measureStart);
    EXPECT_EQ(defaults.mode, BuildMode::Production);
    // A lone dash is kept as the script's name, though it begins like an option.
    EXPECT_EQ(Parse({"-"}, Program::Playtest).script, "-");
}

TEST(AppOptions, BadInputIsOneLineNamingTheOptionAndValue) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;  // a part of the message
    };
    // The first two rows differ in kind: '720by1280' has the wrong form, while '10x10' is well
    // formed and refused for its value. Likewise 30 February has the right form but is no real
    // day. The last two rows give an option no value, then an empty one.
    const Case cases[] = {
        {{"--size", "720by1280"}, "--size: '720by1280'"},
        {{"--size", "10x10"}, "--size: '10x10'"},
        {{"--language", "FR"}, "--language: unknown value 'FR' (expected EN, JP or KO)"},
        {{"--mode", "debug"}, "--mode: unknown value 'debug'"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--clock", "2027-02-30T10:00"}, "--clock: '2027-02-30T10:00'"},
        {{"--fast"}, "--fast"},
        {{"--size"}, "--size"},
        {{"--save", ""}, "--save"},
    };
    for (const auto& c : cases) {
        std::string message = ErrorOf(c.args);
        EXPECT_NE(message.find(c.expected), std::string::npos) << "expected '" << c.expected << "' in: " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_NE(ErrorOf({}, Program::Playtest).find("a script is required"), std::string::npos);
    EXPECT_NE(ErrorOf({"--fast"}, Program::Playtest).find("--fast"), std::string::npos) << "named before the script";
    EXPECT_NE(ErrorOf({"a.play"}), "no error") << "the game takes no script";
    EXPECT_NE(ErrorOf({"--measure-start", "a.play"}, Program::Playtest), "no error") << "a playtest has no start to measure";
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST(AppOptions, TheEnvironmentFollowsTheOptions) {
    auto options = Parse({"--clock", "2027-01-31T18:00", "--seed", "7", "--language", "JP", "--mode", "development"});
    // ParseIso gives an optional; the star needs this fixed text to be valid.
    double at = *WallClock::ParseIso("2027-01-31T18:00");

    auto playtest = MakeEnvironment(options, "/tmp/save", true);
    EXPECT_TRUE(playtest.clock.IsManual()) << "a script's run repeats: its clock moves only with ticks";
    EXPECT_EQ(playtest.clock.Now(), at);
    EXPECT_EQ(playtest.clock.UtcOffsetMinutes(), 0);
    EXPECT_EQ(playtest.seed, 7u);
    EXPECT_EQ(playtest.language, Language::JP);
    EXPECT_EQ(playtest.mode, BuildMode::Development);
    EXPECT_EQ(playtest.saveFolder, std::filesystem::path("/tmp/save"));

    auto game = MakeEnvironment(options, "/tmp/save", false);
    EXPECT_FALSE(game.clock.IsManual()) << "the game's clock runs in real time from the given moment";
    // Real time passes between making the clock and reading it, so five seconds of slack are
    // allowed.
    EXPECT_NEAR(game.clock.Now(), at, 5);
}

}  // namespace
}  // namespace qv::test
