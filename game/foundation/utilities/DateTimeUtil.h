#pragma once
// Dates as saved texts: the decimal text of the date's 64-bit form, its ticks of 100 ns since 0001-01-01
// with the UTC kind in the top bits. Saved instants are UTC, so a change of time zone never moves a
// countdown. A text saved with the local kind holds UTC ticks too, and reads as the same instant.
//
//     std::string text = Game::DateTimeUtil::ToBinaryString(end);    // "5248...", kept in a model
//     Zelmo::DateTime end = Game::DateTimeUtil::ToDateTime(text, clock);
#include "engine/core/WallClock.h"
#include "framework/extensions/DateTime.h"

#include <string>
#include <string_view>

namespace Game::DateTimeUtil {

std::string ToBinaryString(Zelmo::DateTime date);
/// The date of a saved text. A text that is not a 64-bit integer logs the error
/// "Cannot convert \"TEXT\" to DateTime." and answers the clock's present instant.
Zelmo::DateTime ToDateTime(std::string_view text, const qv::WallClock& clock);
/// The clock's present instant as a date.
Zelmo::DateTime Now(const qv::WallClock& clock);

}  // namespace Game::DateTimeUtil
