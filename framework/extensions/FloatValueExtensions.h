#pragma once
// Runs a FloatValue from a start value to an end value over a time, in real time.
//
//     Zelmo::FloatValue fill(0);
//     object.StartRoutine(Zelmo::FloatValueExtensions::TweenValueClamped(fill, 0, 1, 0.4f));
//
// The start value is set at once; each step adds the real frame time and sets start + r * (end - start),
// r = timer / time shaped by the curve when one is given (an empty or null curve means none). The clamped
// forms clamp r to 0..1 and end exactly at the end value; the others end a little past it. The FloatValue
// and the curve must outlive the run. A time of 0 or below only sets the start value.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/async/CancellationToken.h"
#include "framework/datatypes/FloatValue.h"

namespace Zelmo::FloatValueExtensions {

qv::Routine TweenValue(FloatValue& floatValue, float startValue, float endValue, float time,
                       const AnimationCurve* curve = nullptr);
qv::Routine TweenValueClamped(FloatValue& floatValue, float startValue, float endValue, float time,
                              const AnimationCurve* curve = nullptr);
qv::Task<void> TweenValueAsync(FloatValue& floatValue, float startValue, float endValue, float time,
                               const AnimationCurve* curve = nullptr, CancellationToken token = {});
qv::Task<void> TweenValueClampedAsync(FloatValue& floatValue, float startValue, float endValue, float time,
                                      const AnimationCurve* curve = nullptr, CancellationToken token = {});

}  // namespace Zelmo::FloatValueExtensions
