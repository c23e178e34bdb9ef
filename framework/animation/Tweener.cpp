/*
 * Turns a duration and a callback into a routine or an awaitable task that steps once a tick. The
 * public functions are thin wrappers, not coroutines themselves: they pick a time base where one
 * applies, wrap the callback in the shaping it needs and hand it to a loop in the unnamed
 * namespace. Progress flows from the loop through the easing or curve, then through the
 * start-to-end interpolation, to the caller's callback. Fades skip that chain and write the alpha
 * directly. Elapsed time lives in each run's own coroutine frame, so runs share no progress.
 */
#include "framework/animation/Tweener.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"
#include "framework/async/AsyncWaits.h"

namespace Zelmo::Tweener {
namespace {

// Picked by the public wrapper and fixed for the whole run.
enum class TimeBase { Scaled, Unscaled };

// Read anew on every step, so a time scale changed in mid-run alters a scaled run's speed from its
// next step on.
float FrameTime(TimeBase base) { return base == TimeBase::Scaled ? qv::Time::Delta() : qv::Time::UnscaledDelta(); }

// The one step loop every tween shares; `apply` gets the clamped progress.
qv::Routine Run(float totalTime, TimeBase base, UpdateAction apply) {
    float elapsed = 0;
    // The test comes before the division below, so a totalTime of 0 never becomes a divisor. With
    // totalTime 0.5 and ticks of 0.2 the calls get 0.4, 0.8 and 1 (0.6 / 0.5 clamped); the next
    // test sees 0.6 and ends the run.
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        apply(qv::Clamp01(elapsed / totalTime));
        co_await qv::NextTick();
    }
}

// Same stepping as Run, but the callback is told nothing about progress. With totalTime 0.5 and
// ticks of 0.2 it is called three times, the last with 0.6 seconds already counted.
qv::Routine RunDuring(float totalTime, TimeBase base, Action update) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        update();
        co_await qv::NextTick();
    }
}

// Has no loop, so complete still runs when totalTime is 0 or below, where the other runs would
// call nothing.
qv::Routine RunDelayed(float totalTime, Action complete) {
    co_await qv::RealSeconds(totalTime);
    complete();
}

// The awaitable twin of Run. All parameters are taken by value, so the coroutine frame owns the
// callback and the token across its suspensions.
qv::Task<void> RunAsync(float totalTime, TimeBase base, UpdateAction apply, Token token) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        apply(qv::Clamp01(elapsed / totalTime));
        // The token is copied because the next turn needs it again. When it is cancelled, Yield
        // throws here, which leaves the loop before another apply.
        co_await Yield(token);
    }
}

qv::Task<void> RunDuringAsync(float totalTime, TimeBase base, Action update, Token token) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        update();
        // The only place this loop notices cancellation, so an update already under way is never
        // cut short.
        co_await Yield(token);
    }
}

qv::Task<void> RunDelayedAsync(float totalTime, Action complete, Token token) {
    // A cancelled token makes Delay throw, so complete is skipped altogether rather than called
    // early.
    co_await Delay(totalTime, token);
    complete();
}

// The fades hold the group by handle: a group destroyed mid-fade ends the run.
qv::Routine RunFade(qv::Handle<qv::ui::CanvasGroup> group, float totalTime, TimeBase base, bool toOne) {
    float elapsed = 0;
    // The handle is tested again after every wait, before the group is touched. This is why the
    // fades have their own loop: the callback given to Run returns nothing and could not end it.
    while (elapsed < totalTime && group) {
        elapsed += FrameTime(base);
        // With totalTime 0.5 and elapsed 0.2, a fade to one sets 0.4 and a fade to zero sets 0.6.
        // An overshoot to 0.6 would give 1.2 or -0.2, which the clamp turns into exactly 1 or 0.
        // The group's current alpha is not read, so a fade starts from its own end of the range,
        // whatever was set before.
        group->SetAlpha(toOne ? qv::Clamp01(elapsed / totalTime) : qv::Clamp01(1 - elapsed / totalTime));
        co_await qv::NextTick();
    }
}

// Ends in two different ways: a destroyed group finishes the task normally, while a cancelled
// token makes Yield throw. An awaiting caller therefore cannot take normal completion as proof
// that the group still exists.
qv::Task<void> RunFadeAsync(qv::Handle<qv::ui::CanvasGroup> group, float totalTime, TimeBase base, bool toOne,
                            Token token) {
    float elapsed = 0;
    while (elapsed < totalTime && group) {
        elapsed += FrameTime(base);
        group->SetAlpha(toOne ? qv::Clamp01(elapsed / totalTime) : qv::Clamp01(1 - elapsed / totalTime));
        co_await Yield(token);
    }
}

// The result of the easing is passed on unclamped, so one that overshoots 1 reaches the callback
// as it is.
UpdateAction Eased(EasingFunction easing, UpdateAction update) {
    return [easing = std::move(easing), update = std::move(update)](float r) { update(easing(r)); };
}
UpdateAction Curved(const AnimationCurve& curve, UpdateAction update) {
    // Only the curve's address is captured. Changes made to the curve during a run show in its
    // later steps, and it has to stay alive until the last of them.
    return [curve = &curve, update = std::move(update)](float r) { update(curve->Evaluate(r)); };
}
UpdateAction Valued(float start, float end, UpdateAction update) {
    // Not clamped: from 10 to 30, a factor of 0.25 gives 15 and an overshooting 1.1 gives 32. A
    // start above the end simply counts down.
    return [start, end, update = std::move(update)](float factor) { update(start + factor * (end - start)); };
}

}  // namespace

// The one wrapper for routines that takes no time base, since RunDelayed waits in real seconds.
qv::Routine DelayedCall(float totalTime, Action completeAction) { return RunDelayed(totalTime, std::move(completeAction)); }

qv::Routine UpdateDuringTime(float totalTime, Action updateAction) {
    return RunDuring(totalTime, TimeBase::Scaled, std::move(updateAction));
}
qv::Routine UpdateDuringTimeUnscaled(float totalTime, Action updateAction) {
    return RunDuring(totalTime, TimeBase::Unscaled, std::move(updateAction));
}

// The callback goes in unwrapped. An empty one throws std::bad_function_call on the first step,
// unless totalTime is 0 or below and no step is made.
qv::Routine Tween(float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, std::move(updateAction));
}
qv::Routine TweenUnscaled(float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, std::move(updateAction));
}
// The curve is sampled at the clamped progress, so it is never evaluated outside 0 to 1.
qv::Routine Tween(float totalTime, const AnimationCurve& curve, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, Curved(curve, std::move(updateAction)));
}
qv::Routine TweenUnscaled(float totalTime, const AnimationCurve& curve, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Curved(curve, std::move(updateAction)));
}
qv::Routine Tween(float totalTime, EasingFunction easing, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, Eased(std::move(easing), std::move(updateAction)));
}
qv::Routine TweenUnscaled(float totalTime, EasingFunction easing, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Eased(std::move(easing), std::move(updateAction)));
}

// Without easing or curve the factor is the clamped progress itself, so values stay between start
// and end apart from float rounding.
qv::Routine TweenValue(float startValue, float endValue, float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, Valued(startValue, endValue, std::move(updateAction)));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Valued(startValue, endValue, std::move(updateAction)));
}
qv::Routine TweenValue(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                       UpdateAction updateAction) {
    // The nesting order matters: the curve shapes the progress first and Valued maps the result to
    // the range. From 0 to 100, a curve giving 0.25 at half time delivers 25; nested the other
    // way, the curve would be sampled at 50.
    return Run(totalTime, TimeBase::Scaled, Curved(curve, Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                               UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Curved(curve, Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValue(float startValue, float endValue, float totalTime, EasingFunction easing,
                       UpdateAction updateAction) {
    // The easing is outermost for the same reason as the curve: it must receive progress, not a
    // value of the range.
    return Run(totalTime, TimeBase::Scaled,
               Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, EasingFunction easing,
                               UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled,
               Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))));
}

// The reference becomes a handle as the coroutine is created, which lets the loop notice a group
// destroyed later.
qv::Routine TweenAlphaToOne(qv::ui::CanvasGroup& canvasGroup, float totalTime) {
    return RunFade(&canvasGroup, totalTime, TimeBase::Scaled, true);
}
qv::Routine TweenAlphaToZero(qv::ui::CanvasGroup& canvasGroup, float totalTime) {
    return RunFade(&canvasGroup, totalTime, TimeBase::Scaled, false);
}
qv::Routine TweenAlphaToOneUnscaled(qv::ui::CanvasGroup& canvasGroup, float totalTime) {
    return RunFade(&canvasGroup, totalTime, TimeBase::Unscaled, true);
}
qv::Routine TweenAlphaToZeroUnscaled(qv::ui::CanvasGroup& canvasGroup, float totalTime) {
    return RunFade(&canvasGroup, totalTime, TimeBase::Unscaled, false);
}

// The token is moved into the run, which hands it to its single wait.
qv::Task<void> DelayedCallAsync(float totalTime, Action completeAction, Token token) {
    return RunDelayedAsync(totalTime, std::move(completeAction), std::move(token));
}
qv::Task<void> UpdateDuringTimeAsync(float totalTime, Action updateAction, Token token) {
    return RunDuringAsync(totalTime, TimeBase::Scaled, std::move(updateAction), std::move(token));
}
qv::Task<void> UpdateDuringTimeUnscaledAsync(float totalTime, Action updateAction, Token token) {
    return RunDuringAsync(totalTime, TimeBase::Unscaled, std::move(updateAction), std::move(token));
}
// Differs from the routine form only in the loop it picks; the shaping wrappers are shared by
// both, so a change to them affects both families.
qv::Task<void> TweenAsync(float totalTime, UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Scaled, std::move(updateAction), std::move(token));
}
qv::Task<void> TweenUnscaledAsync(float totalTime, UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled, std::move(updateAction), std::move(token));
}
qv::Task<void> TweenAsync(float totalTime, const AnimationCurve& curve, UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Scaled, Curved(curve, std::move(updateAction)), std::move(token));
}
qv::Task<void> TweenUnscaledAsync(float totalTime, const AnimationCurve& curve, UpdateAction updateAction,
                                  Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled, Curved(curve, std::move(updateAction)), std::move(token));
}
qv::Task<void> TweenAsync(float totalTime, EasingFunction easing, UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Scaled, Eased(std::move(easing), std::move(updateAction)), std::move(token));
}
qv::Task<void> TweenUnscaledAsync(float totalTime, EasingFunction easing, UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled, Eased(std::move(easing), std::move(updateAction)),
                    std::move(token));
}
// The interpolation is done inside the wrapped callback, so the loop and its cancellation work as
// they do for plain progress.
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, UpdateAction updateAction,
                               Token token) {
    return RunAsync(totalTime, TimeBase::Scaled, Valued(startValue, endValue, std::move(updateAction)),
                    std::move(token));
}
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, UpdateAction updateAction,
                                       Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled, Valued(startValue, endValue, std::move(updateAction)),
                    std::move(token));
}
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                               UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Scaled, Curved(curve, Valued(startValue, endValue, std::move(updateAction))),
                    std::move(token));
}
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                                       UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled,
                    Curved(curve, Valued(startValue, endValue, std::move(updateAction))), std::move(token));
}
qv::Task<void> TweenValueAsync(float startValue, float endValue, float totalTime, EasingFunction easing,
                               UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Scaled,
                    Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))), std::move(token));
}
qv::Task<void> TweenValueUnscaledAsync(float startValue, float endValue, float totalTime, EasingFunction easing,
                                       UpdateAction updateAction, Token token) {
    return RunAsync(totalTime, TimeBase::Unscaled,
                    Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))), std::move(token));
}
// As in the routine form, the group is held by handle, so it may be destroyed while the task is
// suspended.
qv::Task<void> TweenAlphaToOneAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token) {
    return RunFadeAsync(&canvasGroup, totalTime, TimeBase::Scaled, true, std::move(token));
}
qv::Task<void> TweenAlphaToZeroAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token) {
    return RunFadeAsync(&canvasGroup, totalTime, TimeBase::Scaled, false, std::move(token));
}
qv::Task<void> TweenAlphaToOneUnscaledAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token) {
    return RunFadeAsync(&canvasGroup, totalTime, TimeBase::Unscaled, true, std::move(token));
}
qv::Task<void> TweenAlphaToZeroUnscaledAsync(qv::ui::CanvasGroup& canvasGroup, float totalTime, Token token) {
    return RunFadeAsync(&canvasGroup, totalTime, TimeBase::Unscaled, false, std::move(token));
}

}  // namespace Zelmo::Tweener
