#include "framework/animation/Tweener.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"

namespace Zelmo::Tweener {
namespace {

enum class TimeBase { Scaled, Unscaled };

float FrameTime(TimeBase base) { return base == TimeBase::Scaled ? qv::Time::Delta() : qv::Time::UnscaledDelta(); }

// The one step loop every tween shares; `apply` gets the clamped progress.
qv::Routine Run(float totalTime, TimeBase base, UpdateAction apply) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        apply(qv::Clamp01(elapsed / totalTime));
        co_await qv::NextTick();
    }
}

qv::Routine RunDuring(float totalTime, TimeBase base, Action update) {
    float elapsed = 0;
    while (elapsed < totalTime) {
        elapsed += FrameTime(base);
        update();
        co_await qv::NextTick();
    }
}

qv::Routine RunDelayed(float totalTime, Action complete) {
    co_await qv::RealSeconds(totalTime);
    complete();
}

UpdateAction Eased(EasingFunction easing, UpdateAction update) {
    return [easing = std::move(easing), update = std::move(update)](float r) { update(easing(r)); };
}
UpdateAction Curved(const AnimationCurve& curve, UpdateAction update) {
    return [curve = &curve, update = std::move(update)](float r) { update(curve->Evaluate(r)); };
}
UpdateAction Valued(float start, float end, UpdateAction update) {
    return [start, end, update = std::move(update)](float factor) { update(start + factor * (end - start)); };
}

}  // namespace

qv::Routine DelayedCall(float totalTime, Action completeAction) { return RunDelayed(totalTime, std::move(completeAction)); }

qv::Routine UpdateDuringTime(float totalTime, Action updateAction) {
    return RunDuring(totalTime, TimeBase::Scaled, std::move(updateAction));
}
qv::Routine UpdateDuringTimeUnscaled(float totalTime, Action updateAction) {
    return RunDuring(totalTime, TimeBase::Unscaled, std::move(updateAction));
}

qv::Routine Tween(float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, std::move(updateAction));
}
qv::Routine TweenUnscaled(float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, std::move(updateAction));
}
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

qv::Routine TweenValue(float startValue, float endValue, float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, Valued(startValue, endValue, std::move(updateAction)));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Valued(startValue, endValue, std::move(updateAction)));
}
qv::Routine TweenValue(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                       UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled, Curved(curve, Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, const AnimationCurve& curve,
                               UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled, Curved(curve, Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValue(float startValue, float endValue, float totalTime, EasingFunction easing,
                       UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Scaled,
               Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))));
}
qv::Routine TweenValueUnscaled(float startValue, float endValue, float totalTime, EasingFunction easing,
                               UpdateAction updateAction) {
    return Run(totalTime, TimeBase::Unscaled,
               Eased(std::move(easing), Valued(startValue, endValue, std::move(updateAction))));
}

}  // namespace Zelmo::Tweener
