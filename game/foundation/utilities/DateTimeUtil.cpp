/*
 * Converts dates to decimal text and back, falling back on the clock's present instant when a text
 * can't be read.
 */
#include "game/foundation/utilities/DateTimeUtil.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <charconv>

namespace Game::DateTimeUtil {

std::string ToBinaryString(Zelmo::DateTime date) { return std::to_string(date.ToBinary()); }

Zelmo::DateTime Now(const qv::WallClock& clock) {
    const double ticks = clock.Now() * static_cast<double>(Zelmo::DateTime::TicksPerSecond) +
                         static_cast<double>(Zelmo::DateTime::UnixEpochTicks);
    return {qv::SaturatingCast<int64_t>(ticks)};
}

Zelmo::DateTime ToDateTime(std::string_view text, const qv::WallClock& clock) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, binary);
    // Parsing stops at the first character that doesn't fit, so "12x" yields 12 with rest before
    // end; the second test rejects it. A number too large for 64 bits sets error.
    if (error != std::errc() || rest != end || text.empty()) {
        qv::Log::Error("Cannot convert \"{}\" to DateTime.", text);
        return Now(clock);
    }
    return Zelmo::DateTime::FromBinary(binary);
}

}  // namespace Game::DateTimeUtil
