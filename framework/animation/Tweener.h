#pragma once
// Code-driven tweens: a duration and a callback, called once a tick with the progress, an eased progress or
// an interpolated value until the duration has passed.
//
//     using namespace Zelmo;
//     object.StartRoutine(Tweener::TweenValue(0, 100, 0.5f, Easing::QuadOut, [this](float v) { SetGems(v); }));
//     co_await Tweener::TweenUnscaled(0.3f, [this](float r) { _panel->SetLocalScale(qv::Vec3(r)); });
//     object.StartRoutine(Tweener::DelayedCall(2, [this] { Hide(); }));
//
// Each step: if the elapsed time has reached totalTime the run ends; otherwise the tick's frame time (scaled
// by the time scale, or real for the Unscaled forms) is added and the callback gets r = clamp01(elapsed /
// totalTime), shaped by the easing or curve. So the first call comes at once with r = frameTime / totalTime,
// the step that reaches totalTime delivers exactly 1, and the run ends one tick later without another call.
// A totalTime of 0 or below ends at the first step without a call. While the time scale is 0 a scaled
// tween holds its progress.
//
// Every operation has an awaitable twin, named ...Async, taking a cancellation token last. Awaiting it runs its
// first step at once; its token is looked at only when it waits for the next tick, so a run started with a
// cancelled token still makes its first step, then ends with OperationCanceledException. DelayedCallAsync
// waits in scaled time, unlike the routine form.
//
//     co_await Tweener::TweenAlphaToZeroAsync(group, 0.3f, token);
//
// Lifetime: a run holds its callbacks and refers to the curve and canvas group, which must outlive it.
// Stopping the routine (or deactivating its object) ends it where it is: nothing more is called or set.
// An exception from a callback ends the run.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/animation/Easing.h"
#include "framework/async/CancellationToken.h"

#include <functional>

namespace Zelmo::Tweener {

using Action = std::function<void()>;
using UpdateAction = std::function<void(float)>;

/// Calls completeAction once, after totalTime seconds of real time (also while the time scale is 0).
qv::Routine DelayedCall(float totalTime, Action completeAction);

/// Calls updateAction() once a tick until totalTime has passed; it reads what it needs itself.
qv::Routine UpdateDuringTime(float totalTime, Action updateAction);
qv::Routine UpdateDuringTimeUnscaled(float totalTime, Action updateAction);

/// updateAction(r), r the clamped progress.
qv::Routine Tween(float totalTime, UpdateAction updateAction);
qv::Routine TweenUnscaled(float totalTime, UpdateAction updateAction);
/// updateAction(curve(r)).
qv::Routine Tween(float totalTime, const AnimationCurve& curve, UpdateAction updateAction);
qv::Routine TweenUnscaled(float totalTime, const AnimationCurve& curve, UpdateAction updateAction);
/// updateAction(easing(r)).
qv::Routine Tween(float totalTime, EasingFunction easing, UpdateAction updateAction);
qv::Routine TweenUnscaled(float totalTime, EasingFunction easing, UpdateAction updateAction);

/// updateAction(start + r * (end - start)), in floats.
qv::Routine TweenValue(float startValue, float endValue, float totalTime, UpdateAction updateAction);
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, UpdateAction updateAction);
qv::Routine TweenValue(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                       UpdateAction updateAction);
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                               UpdateAction updateAction);
qv::Routine TweenValue(float startValue, float endValue, float totalTime, EasingFunction easing,
                       UpdateAction updateAction);
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, EasingFunction easing,
                               UpdateAction updateAction);

// Canvas-group fades: alpha := r, or clamp01(1 - elapsed / totalTime) for the fades to zero. A group
// destroyed during the run ends it.
qv::Routine TweenAlphaToOne(qv::ui::CanvasGroup& canvasGroup, float totalTime);
qv::Routine TweenAlphaToZero(qv::ui::CanvasGroup& canvasGroup, float totalTime);
qv::Routine TweenAlphaToOneUnscaled(qv::ui::CanvasGroup& canvasGroup, float totalTime);
qv::Routine TweenAlphaToZeroUnscaled(qv::ui::CanvasGroup& canvasGroup, float totalTime);

// --- awaitable forms ---
using Token = CancellationToken;

qv::Task<void> DelayedCallAsync(float totalTime, Action completeAction, Token token = {});
qv::Task<void> UpdateDuringTimeAsync(float totalTime, Action updateAction, Token token = {});
qv::Task<void> UpdateDuringTimeUnscaledAsync(float totalTime, Action updateAction, Token token = {});
qv::Task<void> TweenAsync(float totalTime, UpdateAction updateAction, Token token = {});
qv::Task<void> TweenUnscaledAsync(float totalTime, UpdateAction updateAction, Token token = {});
qv::Task<void> TweenAsync(float totalTime, const AnimationCurve& curve, UpdateAction updateAction, Token token = {});
qv::Task<void> TweenUnscaledAsync(float totalTime, const AnimationCurve& curve, UpdateAction updateAction,
                                  Token token = {});
qv::Task<void> TweenAsync(float totalTime, EasingFunction easing, UpdateAction updateAction, Token token = {});
qv::Task<void> TweenUnscaledAsync(float totalTime, EasingFunction easing, UpdateAction updateAction, Token token = {});
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, UpdateAction updateAction,
                               Token token = {});
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, UpdateAction updateAction,
                                       Token token = {});
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                               UpdateAction updateAction, Token token = {});
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                                       UpdateAction updateAction, Token token = {});
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, EasingFunction easing,
                               UpdateAction updateAction, Token token = {});
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, EasingFunction easing,
                                       UpdateAction updateAction, Token token = {});
qv::Task<void> TweenAlphaToOneAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token = {});
qv::Task<void> TweenAlphaToZeroAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token = {});
qv::Task<void> TweenAlphaToOneUnscaledAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token = {});
qv::Task<void> TweenAlphaToZeroUnscaledAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token = {});

}  // namespace Zelmo::Tweener
