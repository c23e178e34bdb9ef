/*
 * Keeps a clock as a source plus a shift, and turns UTC seconds into ISO text and back with its
 * own calendar arithmetic. A reading starts from the machine's time or from base plus elapsed
 * seconds, and then adds the offset that both kinds of clock share. Parsing checks the shape of
 * the text, then the ranges, and only then counts days; formatting runs the same day arithmetic
 * backwards. Malformed text gives an empty optional.
 */
#include "engine/core/WallClock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace qv {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the shifted year.
    y -= m <= 2;
    // Integer division truncates towards zero, so negative years are moved down first: y = -1
    // gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1: January 1 gives (153 * 10 + 2) / 5 + 0 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969, so era is 4 and doe is 135080: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(int64_t y, unsigned m) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs m in 1..12, since it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int MachineUtcOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force at this
    // moment.
    return static_cast<int>(local.tm_gmtoff / 60);
}

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClock WallClock::System() { return WallClock(false, 0, MachineUtcOffsetMinutes()); }

WallClock WallClock::Manual(double unixSeconds, int utcOffsetMinutes) {
    return WallClock(true, unixSeconds, utcOffsetMinutes);
}

double WallClock::Now() const { return (_manual ? _base + _elapsed : SystemSeconds()) + _offset; }

void WallClock::Advance(double seconds) {
    // A NaN or infinity added once would stay in the sum for good, so such steps are dropped, as
    // are negative ones.
    if (_manual && std::isfinite(seconds) && seconds > 0) _elapsed += seconds;
}

// Now() already includes _offset, so only the difference is added: reading 1000 with offset 100,
// Set(1500) makes the offset 600.
void WallClock::Set(double unixSeconds) { _offset += unixSeconds - Now(); }

std::optional<double> WallClock::ParseIso(std::string_view text) {
    // YYYY-MM-DD[THH:MM[:SS]][Z]: times are UTC, so a trailing Z after the time says only what is meant anyway.
    if (text.size() > 16 && text.back() == 'Z') text.remove_suffix(1);
    // A day that parses proves there are at least 10 characters, so reading positions 4 and 7
    // stays in bounds.
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (text.size() > 10) {
        auto h = Digits(text, 11, 2), m = Digits(text, 14, 2);
        if (text[10] != 'T' || !h || !m || text.size() < 16 || text[13] != ':') return std::nullopt;
        hour = *h;
        minute = *m;
        if (text.size() > 16) {
            auto s = Digits(text, 17, 2);
            if (text[16] != ':' || !s || text.size() != 19) return std::nullopt;
            second = *s;
        }
    } else if (text.size() != 10) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an index.
    if (*month < 1 || *month > 12 || *day < 1 || static_cast<unsigned>(*day) > DaysInMonth(*year, *month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int64_t days = DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    return static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::string WallClock::FormatIso(double unixSeconds) {
    auto total = static_cast<int64_t>(std::floor(unixSeconds));
    // Rounds down for times before 1970: total = -1 gives day -1 and second 86399, which is
    // 1969-12-31T23:59:59.
    int64_t days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    int64_t secondsOfDay = total - days * 86400;
    // Civil date from days (the inverse of DaysFromCivil).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: day 1460 closes the fourth year, and 1459 / 365
    // keeps it in year 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, secondsOfDay / 3600, secondsOfDay / 60 % 60,
                       secondsOfDay % 60);
}

std::optional<double> WallClock::ParseSpan(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    double unit = 0;
    switch (text.back()) {
        case 'd': unit = 86400; break;
        case 'h': unit = 3600; break;
        case 'm': unit = 60; break;
        case 's': unit = 1; break;
        default: return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - 1);
    // from_chars accepts a minus sign but not a plus.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value * unit;
}

}  // namespace qv
