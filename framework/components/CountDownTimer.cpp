/*
 * Splits a second count into zero-padded fields and skips repeat writes; 3725 gives 3725 / 3600 =
 * 1, 62 % 60 = 2 and 5, so "01h:02m:05s".
 */
#include "framework/components/CountDownTimer.h"

#include "framework/formatters/CompositeFormat.h"

namespace Zelmo {

std::string CountDownTimer::Format(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    long long s = static_cast<long long>(seconds);
    if (s < 3600) return CompositeFormat::Format("{0:00}m:{1:00}s", {s / 60 % 60, s % 60});
    return CompositeFormat::Format("{0:00}h:{1:00}m:{2:00}s", {s / 3600, s / 60 % 60, s % 60});
}

void CountDownTimer::SetTime(int64_t timeInSeconds) {
    // Clamped before the comparison, so a first call with -1 cannot match the initial
    // _lastPrintedTime.
    if (timeInSeconds < 0) timeInSeconds = 0;
    if (timeInSeconds == _lastPrintedTime) return;
    if (auto* text = _timeText.Get()) text->SetText(Format(timeInSeconds));
    _lastPrintedTime = timeInSeconds;
}

}  // namespace Zelmo
