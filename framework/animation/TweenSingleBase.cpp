/*
 * Reduces time to a progress within the current cycle, eases it and passes it to the derived
 * class's UpdateValue.
 */
#include "framework/animation/TweenSingleBase.h"

#include <cmath>

namespace Zelmo {

void TweenSingleBase::InitializeEasing() {
    if (_easing == EasingType::Curve) _easingMethod = [curve = &_curve](float p) { return curve->Evaluate(p); };
    else _easingMethod = Easing::GetEasingMethod(_easing);
}

float TweenSingleBase::GetDuration() {
    return _timings.Delay + GroupDelay + _timings.Duration * static_cast<float>(_cycles);
}

void TweenSingleBase::UpdateTime(float time) {
    float duration = GetDuration();
    const EasingFunction& easing = EasingMethod();
    float start = _timings.Delay + GroupDelay;
    float p;
    if (time < start) p = 0;
    else if (duration <= time) p = 1;
    else p = std::fmod((time - start) / _timings.Duration, 1.0f);
    if (p == _normalizedTime) return;
    UpdateValue(easing(p));
    _normalizedTime = p;
}

}  // namespace Zelmo
