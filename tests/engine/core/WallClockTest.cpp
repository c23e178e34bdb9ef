/*
 * Pins the text forms the clock reads and writes, and the rules by which a manual clock moves.
 * Times are seconds from the start of 1970 in UTC, negative before it, and text that cannot be
 * parsed yields an empty optional.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

namespace qv::test {

TEST(WallClock, ParsesAndFormatsCalendarTimes) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // A date alone means midnight and seconds may be left out, but a Z is accepted only after a
    // time, and a numeric offset is refused.
    const Case cases[] = {
        {"1970-01-01", 0},
        {"2027-01-31T18:00", 1801418400},
        {"2028-02-29T23:59:59", 1835481599},  // leap day
        {"1969-12-31T23:59:59", -1},
        {"2027-02-29T00:00", std::nullopt},  // not a leap year
        {"2027-13-01", std::nullopt},
        {"2027-01-31T24:00", std::nullopt},
        {"2027-01-31 18:00", std::nullopt},
        {"2027-01-31T18", std::nullopt},
        {"2027-1-31", std::nullopt},
        {"2027-01-31T18:00Z", 1801418400},
        {"2027-01-31T18:00:00Z", 1801418400},
        {"2027-01-31Z", std::nullopt},
        {"2027-01-31T18:00ZZ", std::nullopt},
        {"2027-01-31T18:00+09:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WallClock::ParseIso(c.text), c.seconds) << c.text;
        // Only the 19-character form with seconds and no Z is what FormatIso writes, so shorter or
        // suffixed inputs cannot round-trip.
        if (c.seconds && std::string_view(c.text).size() == 19) EXPECT_EQ(WallClock::FormatIso(*c.seconds), c.text);
    }
    EXPECT_EQ(WallClock::FormatIso(-1), "1969-12-31T23:59:59");
}

TEST(WallClock, ManualClockMovesOnlyWhenTold) {
    auto clock = WallClock::Manual(*WallClock::ParseIso("2027-01-31T18:00"), 9 * 60);
    clock.Advance(1.5);
    clock.Move(*WallClock::ParseSpan("+1d"));
    EXPECT_EQ(WallClock::FormatIso(clock.Now()), "2027-02-01T18:00:01");
    // The offset is in minutes: 540 of them turn 18:00 into 03:00 on the next day, and the half
    // second is dropped from the text.
    EXPECT_EQ(WallClock::FormatIso(clock.LocalNow()), "2027-02-02T03:00:01");
    clock.Set(*WallClock::ParseIso("2027-03-01T00:00"));
    EXPECT_EQ(clock.Now(), *WallClock::ParseIso("2027-03-01T00:00"));
    clock.Advance(-5);  // time never runs back by itself
    EXPECT_EQ(clock.Now(), *WallClock::ParseIso("2027-03-01T00:00"));

    EXPECT_EQ(WallClock::ParseSpan("-2h"), -7200);
    EXPECT_EQ(WallClock::ParseSpan("1.5d"), 129600);
    EXPECT_FALSE(WallClock::ParseSpan("+1w"));
    EXPECT_FALSE(WallClock::ParseSpan("d"));
    EXPECT_FALSE(WallClock::ParseSpan("+xd"));
}

}  // namespace qv::test
