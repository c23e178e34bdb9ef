#pragma once
// The date and time the game believes it is: daily gifts, tournaments and timers read it, never the OS.
//
//     auto clock = qv::WallClock::System();          // the machine's clock and time zone
//     auto fixed = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-01-31T18:00"));
//     fixed.Advance(qv::kTickSeconds);              // a manual clock moves only when told: once a tick
//     fixed.Move(86400);                            // one day later, as the playtest `clock +1d`
//
// Times are seconds since 1970-01-01 00:00 UTC, as doubles. The time zone is a fixed offset from UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class WallClock {
public:
    /// Follows the machine's clock; `Move` and `Set` shift it. The zone is the machine's at creation.
    static WallClock System();
    /// Stands at `unixSeconds` and moves only by Advance, Move and Set, so runs repeat exactly.
    static WallClock Manual(double unixSeconds, int utcOffsetMinutes = 0);

    /// Seconds since 1970 UTC.
    double Now() const;
    /// Now() in the clock's zone: what the player's wall clock shows, as seconds since 1970 local time.
    double LocalNow() const { return Now() + _utcOffsetMinutes * 60.0; }
    int UtcOffsetMinutes() const { return _utcOffsetMinutes; }
    void SetUtcOffsetMinutes(int minutes) { _utcOffsetMinutes = minutes; }
    bool IsManual() const { return _manual; }

    /// Lets game time pass on a manual clock; ignored by a system clock, which passes on its own.
    void Advance(double seconds);
    /// Shifts the clock by `seconds` (negative goes back).
    void Move(double seconds) { _offset += seconds; }
    /// Shifts the clock so that Now() reads `unixSeconds`.
    void Set(double unixSeconds);

    /// "2027-01-31T18:00", "2027-01-31T18:00:05" (either may end in Z) or "2027-01-31" as UTC seconds; empty when malformed
    /// or out of the calendar (month 13, February 30th, hour 24).
    static std::optional<double> ParseIso(std::string_view text);
    /// "2027-01-31T18:00:05" for UTC seconds (whole seconds, rounded down).
    static std::string FormatIso(double unixSeconds);
    /// "+1d", "-2h", "+30m", "+15s", "1.5d": a signed span as seconds; empty when malformed.
    static std::optional<double> ParseSpan(std::string_view text);

private:
    WallClock(bool manual, double base, int utcOffsetMinutes)
        : _manual(manual), _base(base), _utcOffsetMinutes(utcOffsetMinutes) {}

    bool _manual;
    double _base;         // manual: the time it started at; system: unused
    double _elapsed = 0;  // manual: seconds advanced, summed apart from the base to keep tick-sized steps exact
    double _offset = 0;   // seconds added by Move and Set
    int _utcOffsetMinutes;
};

}  // namespace qv
