#include "app/TickPacer.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace qv {

// Frame times come from a performance counter: allow a microsecond of rounding so that 1/60 s counts as a tick.
constexpr double kSlack = 1e-6;

int TickPacer::Advance(double realSeconds) {
    if (std::isfinite(realSeconds) && realSeconds > 0) _owed += realSeconds;
    // Saturates: a clock that jumps by years must still give the bound, not an overflow.
    int due = SaturatingCast<int>(std::floor((_owed + kSlack) / kTickSeconds));
    if (due > _maxTicks) {
        _owed = 0;
        return _maxTicks;
    }
    _owed = std::max(0.0, _owed - due * kTickSeconds);
    return due;
}

double TickPacer::SecondsUntilNextTick() const { return std::max(0.0, kTickSeconds - _owed); }

}  // namespace qv
