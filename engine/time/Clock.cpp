/*
 * Advances the scaled and unscaled clocks by one constant tick; a new scale reaches Delta() only
 * at the next BeginTick.
 */
#include "engine/time/Clock.h"

#include <cmath>

namespace qv {

void Clock::BeginTick() {
    ++_ticks;
    _unscaledDelta = static_cast<float>(kTickSeconds);
    _delta = static_cast<float>(kTickSeconds * _scale);
    _unscaledTime += kTickSeconds;
    _time += kTickSeconds * _scale;
}

void Clock::SetScale(float scale) { _scale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f; }

// NaN and infinity also become 0.001.
void Clock::SetFixedDelta(float seconds) {
    _fixedDelta = (std::isfinite(seconds) && seconds > 0.001f) ? seconds : 0.001f;
}

}  // namespace qv
