/*
 * Drives a tween as a coroutine that writes the FloatValue once per tick until the summed unscaled
 * time reaches the duration. The public functions only choose the clamped flag and the coroutine
 * type: Run for a Routine, RunAsync for a Task that also hands its token to each Yield. Both loops
 * take their ratio from Shape and otherwise match step for step, so a change to one belongs in the
 * other.
 */
#include "framework/extensions/FloatValueExtensions.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"
#include "framework/async/AsyncWaits.h"

namespace Zelmo::FloatValueExtensions {
namespace {

float Shape(float timer, float time, bool clamped, const AnimationCurve* curve) {
    // The division is by a time above 0: the loops enter only while timer < time, and timer starts
    // at 0.
    float r = timer / time;
    // Clamping comes before the curve, so it bounds the curve's input and not its output.
    if (clamped) r = qv::Clamp01(r);
    if (curve && !curve->Empty()) r = curve->Evaluate(r);
    return r;
}

qv::Routine Run(FloatValue* value, float start, float end, float time, const AnimationCurve* curve, bool clamped) {
    value->Value = start;
    float timer = 0;
    while (timer < time) {
        // Time is added before the write, so the last pass has timer >= time: for time 0.4, a
        // timer going from 0.39 to 0.41 gives r = 1.025, or 1 when clamped.
        timer += qv::Time::UnscaledDelta();
        value->Value = start + Shape(timer, time, clamped, curve) * (end - start);
        co_await qv::NextTick();
    }
}

qv::Task<void> RunAsync(FloatValue* value, float start, float end, float time, const AnimationCurve* curve,
                        bool clamped, CancellationToken token) {
    value->Value = start;
    float timer = 0;
    while (timer < time) {
        timer += qv::Time::UnscaledDelta();
        value->Value = start + Shape(timer, time, clamped, curve) * (end - start);
        co_await Yield(token);
    }
}

}  // namespace

qv::Routine TweenValue(FloatValue& floatValue, float startValue, float endValue, float time,
                       const AnimationCurve* curve) {
    return Run(&floatValue, startValue, endValue, time, curve, false);
}
qv::Routine TweenValueClamped(FloatValue& floatValue, float startValue, float endValue, float time,
                              const AnimationCurve* curve) {
    return Run(&floatValue, startValue, endValue, time, curve, true);
}
qv::Task<void> TweenValueAsync(FloatValue& floatValue, float startValue, float endValue, float time,
                               const AnimationCurve* curve, CancellationToken token) {
    return RunAsync(&floatValue, startValue, endValue, time, curve, false, std::move(token));
}
qv::Task<void> TweenValueClampedAsync(FloatValue& floatValue, float startValue, float endValue, float time,
                                      const AnimationCurve* curve, CancellationToken token) {
    return RunAsync(&floatValue, startValue, endValue, time, curve, true, std::move(token));
}

}  // namespace Zelmo::FloatValueExtensions
