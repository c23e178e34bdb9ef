#pragma once
// The base of interface views that show and hide: a view is visible exactly while its scene object is
// active; optional tweens animate the way in and out, and a canvas group carries alpha and interactivity.
//
//     auto& view = panel.AddComponent<WinPopupView>();      // a HidableObject
//     view.SetCanvasGroup(&group);
//     view.SetShowTween(&popIn);                           // no hide tween: popIn played backwards hides
//     view.PlayShowAnimation();                            // active at once, interactable once popped in,
//                                                          // and taking touches (to no effect) meanwhile
//     co_await view.HideRoutine();                         // ends when the view is inactive
//
// A show asked for while a hide is running stops the hide and shows the view: back-to-back requests end in
// the state last asked for, and IsVisible always tells it.
//
// Lifetime: the routines run on the view's own object, so deactivating it ends them. The canvas group and
// tweens are followed by checked handles; one that is destroyed is treated as absent.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/Tween.h"

#include <cstdint>

namespace Game {

class HidableObject : public qv::Component {
public:
    void SetCanvasGroup(qv::ui::CanvasGroup* group) { _canvasGroup = group; }
    /// Seconds of scaled time between activation and the show tween, while the view is not interactable.
    void SetShowDelay(float seconds) { _showDelay = seconds < 0 ? 0 : seconds; }
    void SetShowTween(Zelmo::Tween* tween) { _showTween = tween; }
    void SetHideTween(Zelmo::Tween* tween) { _hideTween = tween; }

    bool IsVisible() const { return _isVisible; }
    bool IsInteractable() const { return _isInteractable; }

    void PlayShowAnimation();
    void ShowImmediately();
    /// As PlayShowAnimation; ends when the view is fully shown, or when another request overrides it.
    qv::Routine ShowRoutine();
    void PlayHideAnimation();
    void HideImmediately();
    /// As PlayHideAnimation; ends when the view is hidden, or when another request overrides it.
    qv::Routine HideRoutine();
    void SetVisibility(bool visible);
    void SetInteractable(bool interactable);
    void SetAlpha(float alpha);

private:
    enum class Running : uint8_t { None, Show, Hide };

    bool ShowTweenUsable() const { return _showTween.Get() && Owner().ActiveInHierarchy(); }
    bool HideTweenUsable() const { return (_hideTween.Get() || _showTween.Get()) && Owner().ActiveInHierarchy(); }
    /// Whether a show request has something to do: the view is inactive, or a hide is under way.
    bool NeedsShow() const { return !Owner().ActiveSelf() || _runningKind == Running::Hide; }
    void StopRunning();
    void OnDisable() override;
    void StartShow();
    void StartHide();
    qv::Routine ShowSteps(uint64_t generation);
    qv::Routine HideSteps(uint64_t generation);
    qv::Routine WaitFor(uint64_t generation);
    void Forget(uint64_t generation);

    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
    qv::Handle<Zelmo::Tween> _showTween;
    qv::Handle<Zelmo::Tween> _hideTween;
    float _showDelay = 0;
    qv::RoutineHandle _running;
    Running _runningKind = Running::None;
    uint64_t _generation = 0;
    bool _isVisible = false;
    bool _isInteractable = false;
};

}  // namespace Game
