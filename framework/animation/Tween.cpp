/*
 * Two coroutines step a tween through unscaled time, one update per tick, and the member routines
 * start them on this tween. The tween is held by handle and tested again after each wait, since it
 * may be destroyed between ticks.
 */
#include "framework/animation/Tween.h"

#include "engine/time/Clock.h"

namespace Zelmo {
namespace {

qv::Routine PlayForward(qv::Handle<Tween> tween, std::function<void()> onComplete) {
    if (!tween) co_return;
    tween->OnStartPlaying();
    float elapsed = 0;
    // Read after OnStartPlaying, because a group's start hands its children the delays that
    // lengthen it.
    float duration = tween->GetDuration();
    tween->UpdateTime(0);
    for (;;) {
        // The clamp makes the last step land exactly on the end: with a duration of 0.35, an
        // elapsed 0.36 is applied as 0.35.
        if (elapsed > duration) elapsed = duration;
        tween->UpdateTime(elapsed);
        if (elapsed == duration || !(elapsed < duration)) {
            if (onComplete) onComplete();
            co_return;
        }
        elapsed += qv::Time::UnscaledDelta();
        co_await qv::NextTick();
        if (!tween) co_return;
    }
}

qv::Routine PlayBackward(qv::Handle<Tween> tween, std::function<void()> onComplete) {
    if (!tween) co_return;
    tween->OnStartPlaying();
    float elapsed = tween->GetDuration();
    tween->UpdateTime(tween->GetDuration());
    for (;;) {
        if (elapsed < 0) elapsed = 0;
        tween->UpdateTime(elapsed);
        if (!(elapsed > 0)) {
            if (onComplete) onComplete();
            co_return;
        }
        elapsed -= qv::Time::UnscaledDelta();
        co_await qv::NextTick();
        if (!tween) co_return;
    }
}

}  // namespace

qv::Routine Tween::AnimationRoutine(std::function<void()> onComplete) { return PlayForward(this, std::move(onComplete)); }

qv::Routine Tween::ReversedAnimationRoutine(std::function<void()> onComplete) {
    return PlayBackward(this, std::move(onComplete));
}

}  // namespace Zelmo
