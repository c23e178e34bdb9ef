#pragma once
// Component tweens: authored animations placed on scene objects and played by their views.
//
//     auto& pop = panel.AddComponent<Zelmo::TweenScale>();
//     pop.SetTarget(panel);
//     pop.SetValue({0.6f, 1});
//     pop.SetTimings({0.35f, 0});
//     pop.SetEasing(Zelmo::EasingType::SlowBackOut);
//     ...
//     routine = view.StartRoutine(pop.AnimationRoutine([this] { OnShown(); }));   // or ReversedAnimationRoutine
//     pop.RewindToStart();
//
// A tween is a pure function of time: UpdateTime(t) puts the target into its state t seconds after the start,
// for any t in any order. The play routines feed it a rising (or falling) time, a step a tick, in real time,
// so interface animations run at full speed in slow motion. The first step applies the start state, the last
// exactly the end state (the start state when reversed), and onComplete runs in that last step. Stopping the
// routine leaves the target where it is; a tween destroyed while it plays ends its routine.
//
// Lifetime: tweens are components owned by their objects. Groups and links refer to their children by handle.
// A missing target makes a tween write nothing.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>

namespace Zelmo {

class Tween : public qv::Component {
public:
    /// Extra start delay in seconds; a TweenGroup overwrites it on its children when it starts playing.
    float GroupDelay = 0;

    /// Puts the target into its state `time` seconds after the tween's start.
    virtual void UpdateTime(float time) = 0;
    /// Seconds until the end state.
    virtual float GetDuration() = 0;
    /// The animated scene object, or null when the target is missing.
    virtual qv::GameObject* GetSceneObject() = 0;
    /// Called once at the start of every play, before the first UpdateTime.
    virtual void OnStartPlaying() {}

    void RewindToStart() { UpdateTime(0); }
    void RewindToEnd() { UpdateTime(GetDuration()); }

    /// Plays forward from 0 to the duration. onComplete may be empty.
    qv::Routine AnimationRoutine(std::function<void()> onComplete = {});
    /// Plays backward from the duration to 0.
    qv::Routine ReversedAnimationRoutine(std::function<void()> onComplete = {});
};

}  // namespace Zelmo
