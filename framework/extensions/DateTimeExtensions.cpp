/*
 * Turns saved tick counts into signed calendar-day differences and Unix seconds by integer
 * arithmetic alone, reading no clock.
 */
#include "framework/extensions/DateTimeExtensions.h"

namespace Zelmo::DateTimeExtensions {

int GetDayOfYearDelta(DateTime dateA, DateTime dateB) {
    return static_cast<int>(dateB.DayNumber() - dateA.DayNumber());
}

// One tick before 1970 gives 0, not -1, because the division truncates.
int64_t TotalSeconds(DateTime date) { return (date.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond; }

}  // namespace Zelmo::DateTimeExtensions
