/*
 * Tests playtest scripts in two stages: parsing text into commands, then running those commands
 * against a live session. Script and ParseError cover the first stage without any session, while
 * DriverTest::Run parses a text and hands the commands to a new driver. A bad line throws
 * PlaytestFailure during parsing; a command that fails while running makes the driver return 1 and
 * write one line to errors. Both kinds of message begin with the script name and line number.
 */
#include "tools/playtest/PlaytestDriver.h"

#include "engine/core/Log.h"
#include "tests/app/SessionFixture.h"

#include <sstream>

namespace qv::test {
namespace {

// The name given here is the one that appears at the front of the messages.
std::vector<PlaytestCommand> Script(const std::string& text) {
    std::istringstream in(text);
    return ParsePlaytestScript(in, "t.play");
}

std::string ParseError(const std::string& text) {
    try {
        Script(text);
    } catch (const PlaytestFailure& e) {
        return e.what();
    }
    return "no error";
}

TEST(PlaytestScript, ReadsArgumentsQuotesAndTheRestOfTheLine) {
    auto commands = Script("# a comment\n\n  tap Menu/Play  \ntype  Hello \"there\"  \nallow-error \"a b\"\nexpect texts \"Two words\" 2\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].args, std::vector<std::string>{"Menu/Play"});
    EXPECT_EQ(commands[1].args, std::vector<std::string>{"Hello \"there\""}) << "type keeps the rest of its line";
    EXPECT_EQ(commands[2].args, std::vector<std::string>{"a b"});
    EXPECT_EQ(commands[3].args, (std::vector<std::string>{"texts", "Two words", "2"}));
}

TEST(PlaytestScript, BadLinesNameTheirLine) {
    // Values are checked while parsing, so a bad second line is reported before the first has run.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nwait soon", "t.play:2: wait: 'soon' is not a number of seconds"},
        {"wait -1", "t.play:1: wait: '-1' seconds is negative"},
        {"wait 1e12", "t.play:1: wait: '1e12' seconds is more than a day"},
        {"expect gems 5 1e300", "t.play:1: expect: '1e300' seconds is more than a day"},
        {"tap 0.5 1.5", "t.play:1: tap: '1.5' is outside 0 to 1"},
        {"drag 0 0 1 1", "t.play:1: drag: takes 5 arguments, not 4"},
        {"expect level", "t.play:1: expect: takes 2 to 3 arguments, not 1"},
        {"clock tomorrow", "t.play:1: clock: 'tomorrow' is neither a span"},
        {"state now", "t.play:1: state: takes 0 arguments, not 1"},
        {"type", "t.play:1: type: needs a text"},
        {"tap \"Play", "t.play:1: tap: a quote is not closed"},
        {"fly 3", "t.play:1: fly: unknown command 'fly'"},
        {"play 0", "t.play:1: play: '0' is not a number of levels from 1 to 10000"},
        {"play 2.5", "t.play:1: play: '2.5' is not a number of levels"},
        {"play 2 expert", "t.play:1: play: 'expert' is not a skill (skilled, casual or idle)"},
        {"play-until level", "t.play:1: play-until: takes 2 arguments, not 1"},
    };
    for (const auto& [text, message] : cases) {
        std::string error = ParseError(text);
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << "\n  gave " << error;
    }
}

struct DriverTest : SessionTest {
    std::ostringstream out, errors;

    // The driver is new on each call, but the session, its environment and both streams belong to
    // the fixture, so their state carries over to the next call. A parse error is thrown out of
    // this method rather than returned as 1.
    int Run(const std::string& text) {
        PlaytestDriver driver(*session, nullptr, out, "t.play");
        return driver.Run(Script(text), errors);
    }
};

TEST_F(DriverTest, TapsByNameAndPointAndExpectsState) {
    EXPECT_EQ(Run("tap Play\ntap 0.5 0.47\nexpect buttons Play\nexpect texts Quillavex 1\nexpect level null\nstate\n"), 0)
        << errors.str();
    // One click comes from the name and one from the point, so both ways of tapping reach a
    // button.
    EXPECT_EQ(clicks, 2);
    // state is the last command, so the session still has the state that was printed.
    EXPECT_EQ(out.str(), session->State().ToJson().Dump() + "\n");
}

TEST_F(DriverTest, FailuresNameTheScriptLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.1\ntap Shopping", "t.play:2: tap: nothing visible ends with 'Shopping'"},
        {"expect popup Shop 0.2", "t.play:1: expect: expected popup Shop, state says null after 0.2 s"},
        {"expect score 3", "t.play:1: expect: unknown state key 'score'"},
        {"service ads.fill none", "t.play:1: service: unknown service key 'ads.fill' (known: none)"},
        {"key NoSuchKey", "t.play:1: key: unknown key 'NoSuchKey'"},
        {"shot a.png", "t.play:1: shot: there is no display to draw with"},
    };
    for (const auto& [text, message] : cases) {
        // The stream is shared by all cases; without clearing it, the exact comparison below would
        // see earlier messages too.
        errors.str("");
        EXPECT_EQ(Run(text), 1) << text;
        EXPECT_EQ(errors.str(), std::string(message) + "\n");
    }
}

TEST_F(DriverTest, ErrorsInTheLogFailUnlessAllowed) {
    // Gives the script a way to cause a log error on demand, at a line the test knows.
    env.services.Register("log", "any text", [](std::string_view text) { Log::Error("[Test] {}", text); });
    EXPECT_EQ(Run("wait 0.1\nservice log boom\nwait 0.1"), 1);
    EXPECT_EQ(errors.str(), "t.play:2: error in the log: [Test] boom\n");
    errors.str("");
    // The allowed text may be just a part of the error: "boom" also covers "[Test] other boom".
    EXPECT_EQ(Run("allow-error boom\nservice log boom\nservice log \"other boom\""), 0) << errors.str();
}

TEST_F(DriverTest, ClockAndServiceCommandsReachTheEnvironment) {
    std::string fill;
    env.services.Register("ads.fill", "always|none", [&](std::string_view v) { fill = v; });
    double start = env.clock.Now();
    EXPECT_EQ(Run("clock +1d\nservice ads.fill none"), 0) << errors.str();
    // One day is 86400 seconds; the tolerance leaves room for rounding.
    EXPECT_NEAR(env.clock.Now() - start, 86400, 1e-6);
    EXPECT_EQ(fill, "none");
    EXPECT_EQ(Run("clock 2027-03-01T00:00"), 0);
    // The expected time comes from the same kind of parsing as the command's text, so no number of
    // seconds has to be written here.
    EXPECT_EQ(env.clock.Now(), *WallClock::ParseIso("2027-03-01T00:00"));
}

TEST_F(DriverTest, MonkeyLetsGameTimePassAndPressesButtons) {
    uint64_t before = session->GetWorld().GetClock().TickCount();
    EXPECT_EQ(Run("monkey 5"), 0) << errors.str();
    uint64_t ticks = session->GetWorld().GetClock().TickCount() - before;
    // 300 ticks in 5 seconds is 60 a second. The upper limit of 400 leaves less than 1.7 seconds
    // at that rate for finishing the last action.
    EXPECT_GE(ticks, 300u);
    EXPECT_LT(ticks, 400u) << "it stops soon after its time";
    EXPECT_GT(clicks, 0) << "half its taps aim at buttons";
    EXPECT_FALSE(session->IsFrozen()) << "focus comes back";
}

}  // namespace
}  // namespace qv::test
