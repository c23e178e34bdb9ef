#pragma once
// Day counts and Unix seconds of saved dates (ticks of UTC kind, see DateTime).
//
//     int days = Zelmo::DateTimeExtensions::GetDayOfYearDelta(lastGift, now);   // calendar days, signed
#include "framework/extensions/DateTime.h"

#include <cstdint>

namespace Zelmo::DateTimeExtensions {

/// The signed number of calendar days from dateA's date to dateB's, across any number of years: (1 March,
/// 2 March) gives 1, (2 March, 1 March) -1, (31 December, 1 January of the next year) 1, and a clock moved
/// back a year gives -365 or -366. The time of day does not count.
int GetDayOfYearDelta(DateTime dateA, DateTime dateB);
/// Whole seconds from 1970-01-01 00:00:00 to the date, truncated toward zero; no time-zone conversion.
int64_t TotalSeconds(DateTime date);

}  // namespace Zelmo::DateTimeExtensions
