#pragma once
// A calendar instant as the game saves it: ticks of 100 ns since 0001-01-01 00:00:00, in UTC.
//
//     auto d = Zelmo::DateTime::FromCivil(2027, 1, 31, 18, 0, 0);
//     d.DayOfYear();                                          // 31
//     Zelmo::DateTimeExtensions::TotalSeconds(d);             // seconds since 1970-01-01
//
// Years run 1 to 9999, as saved dates do; FromCivil throws std::out_of_range for a date outside them or a
// field outside its calendar range.
#include <compare>
#include <cstdint>

namespace Zelmo {

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The whole days since 0001-01-01 (the date part of Ticks).
    int64_t DayNumber() const;
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for 1 January.
    int DayOfYear() const;
    static bool IsLeapYear(int year);

    /// The saved 64-bit form: the ticks with the UTC kind in the top two bits.
    int64_t ToBinary() const { return Ticks | kUtcKind; }
    /// Reads the saved form; the kind bits are dropped, so a date saved without a kind reads the same.
    static DateTime FromBinary(int64_t binary) { return {binary & kTicksMask}; }
    static constexpr int64_t kUtcKind = int64_t{1} << 62;
    static constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Zelmo
