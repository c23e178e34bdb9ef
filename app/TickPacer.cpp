#include "app/TickPacer.h"

#include "engine/time/Clock.h"

#include <cmath>

namespace qv {

// Frame times come from a performance counter: allow a microsecond of rounding so that 1/60 s counts as a tick.
constexpr double kSlack = 1e-6;

int TickPacer::Advance(double realSeconds) {
    if (std::isfinite(realSeconds) && realSeconds > 0) _owed += realSeconds;
    int due = static_cast<int>(std::floor((_owed + kSlack) / kTickSeconds));
    if (due > _maxTicks) {
        _owed = 0;
        return _maxTicks;
    }
    _owed = std::max(0.0, _owed - due * kTickSeconds);
    return due;
}

double TickPacer::SecondsUntilNextTick() const { return std::max(0.0, kTickSeconds - _owed); }

}  // namespace qv
