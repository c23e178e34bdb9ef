/*
 * Converts between calendar dates and tick counts by way of day numbers. FromCivil checks its
 * fields, then turns the date into days and ticks; the getters floor the ticks to a day and
 * convert back. Both directions count years from 1 March, which puts the leap day last.
 */
#include "framework/extensions/DateTime.h"

#include <stdexcept>
#include <string>

namespace Zelmo {
namespace {

// Days from 0001-01-01 to a civil date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get a floor.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days before the month, counted from March as 0: April is 1, and (153 + 2) / 5 = 31.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days since 0000-03-01, moved to 0001-01-01
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    int64_t z = days + 306;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing: day 1460 ends the fourth year, and (1460 - 1) / 365
    // = 3, where 1460 / 365 would give 4.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto fail = [&](const char* field, int value) {
        throw std::out_of_range(std::string("DateTime: ") + field + " " + std::to_string(value) + " is out of range");
    };
    if (year < 1 || year > 9999) fail("year", year);
    if (month < 1 || month > 12) fail("month", month);
    // The month must already be checked, since it indexes the table.
    int monthDays = kDays[month - 1] + (month == 2 && IsLeapYear(year));
    if (day < 1 || day > monthDays) fail("day", day);
    if (hour < 0 || hour > 23) fail("hour", hour);
    if (minute < 0 || minute > 59) fail("minute", minute);
    if (second < 0 || second > 59) fail("second", second);
    int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    return {days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond};
}

int64_t DateTime::DayNumber() const {
    // Rounds down for negative ticks too: -1 belongs to day -1, not day 0.
    int64_t d = Ticks / TicksPerDay;
    return (Ticks % TicksPerDay < 0) ? d - 1 : d;
}

int DateTime::Year() const { return CivilFromDays(DayNumber() + kEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(DayNumber() + kEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber() + kEpochDays).day; }

int DateTime::DayOfYear() const {
    int64_t days = DayNumber() + kEpochDays;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

}  // namespace Zelmo
