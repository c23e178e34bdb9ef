#pragma once
// A tween of one value driven by eased time, in cycles that each restart at 0 (no ping-pong).
//
// Duration = Delay + GroupDelay + Duration * cycles. Before the delay the progress is 0, from the end on 1,
// between them the fraction of the current cycle. The eased value is not clamped, so Back and Elastic easings
// overshoot the authored ends. A value is written only when the progress changes.
#include "framework/animation/AnimationCurve.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tween.h"
#include "framework/animation/TweenValues.h"

namespace Zelmo {

class TweenSingleBase : public Tween {
public:
    void UpdateTime(float time) override;
    float GetDuration() override;

    /// Resolved once, at the first UpdateTime: later changes have no effect on this tween.
    void SetEasing(EasingType easing) { _easing = easing; }
    /// Used when the easing is EasingType::Curve.
    void SetCurve(AnimationCurve curve) { _curve = std::move(curve); }
    /// Times the cycle runs back to back, 1 to 25 (values outside are clamped: below 1 would end at once).
    void SetCycles(int cycles) { _cycles = cycles < 1 ? 1 : (cycles > 25 ? 25 : cycles); }
    void SetTimings(TweenTimingsValue timings) { _timings = timings; }
    const TweenTimingsValue& Timings() const { return _timings; }
    EasingType GetEasing() const { return _easing; }
    int Cycles() const { return _cycles; }
    /// A flag of the authoring tools; nothing at run time reads it.
    bool IsPlaybackAvailable() const { return _isPlaybackAvailable; }
    void SetPlaybackEnabled() { _isPlaybackAvailable = true; }
    void SetPlaybackDisabled() { _isPlaybackAvailable = false; }

protected:
    /// Applies an eased progress to the target.
    virtual void UpdateValue(float ratio) = 0;
    void InitializeEasing();
    const EasingFunction& EasingMethod() {
        if (!_easingMethod) InitializeEasing();
        return _easingMethod;
    }

    EasingType _easing = EasingType::Linear;
    AnimationCurve _curve;
    int _cycles = 1;
    TweenTimingsValue _timings;
    bool _isPlaybackAvailable = false;
    EasingFunction _easingMethod;
    float _normalizedTime = -1;  // so that the first update always applies
};

}  // namespace Zelmo
