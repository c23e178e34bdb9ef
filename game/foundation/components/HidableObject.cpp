/*
 * Shows and hides a view by running at most one tracked routine at a time, either ShowSteps or
 * HideSteps. Each start, stop or deactivation raises _generation, and a routine compares the
 * number it was given with the current one before it finishes its work. _runningKind says what is
 * under way; it decides whether a new show is needed and tells waiting callers when the run is
 * over. Without a usable tween, or under an inactive parent, requests take effect immediately.
 */
#include "game/foundation/components/HidableObject.h"

#include "engine/scene/GameObject.h"

namespace Game {

void HidableObject::StopRunning() {
    // If a show runs as generation 4 and a hide is requested, this makes it 5: show steps that
    // still resumed would see 4 != 5 and leave without making the view interactable.
    ++_generation;
    _running.Stop();
    _running = {};
    _runningKind = Running::None;
}

void HidableObject::Forget(uint64_t generation) {
    if (generation != _generation) return;
    _running = {};
    _runningKind = Running::None;
}

void HidableObject::StartShow() {
    StopRunning();
    _runningKind = Running::Show;
    _running = StartRoutine(ShowSteps(_generation));
}

void HidableObject::StartHide() {
    StopRunning();
    _runningKind = Running::Hide;
    _running = StartRoutine(HideSteps(_generation));
}

void HidableObject::OnDisable() {
    // Deactivation ends the view's routines; nothing is under way any more.
    ++_generation;
    _running = {};
    _runningKind = Running::None;
}

qv::Routine HidableObject::ShowSteps(uint64_t generation) {
    // This also turns ray blocking off, so the call that turns it back on has to come after it.
    SetInteractable(false);
    // Not yet pressable, but already in the way: a tap on a button as it pops in must not fall through to
    // what lies behind it (the full-screen start tap, under the heads-up buttons).
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (_showDelay > 0) {
        // Holds the tween's first pose during the delay; otherwise the view would wait in whatever
        // pose it was left in.
        if (auto* tween = _showTween.Get()) tween->RewindToStart();
        co_await qv::Seconds(_showDelay);
    }
    if (auto* tween = _showTween.Get()) co_await tween->AnimationRoutine();
    if (generation != _generation) co_return;
    SetInteractable(true);
    Forget(generation);
}

qv::Routine HidableObject::HideSteps(uint64_t generation) {
    SetInteractable(false);
    if (auto* tween = _hideTween.Get()) {
        co_await tween->AnimationRoutine();
    } else if (auto* show = _showTween.Get()) {
        co_await show->ReversedAnimationRoutine();
    }
    if (generation != _generation) co_return;
    Forget(generation);
    Owner().SetActive(false);  // ends this routine at its next wait; nothing follows
}

void HidableObject::PlayShowAnimation() {
    if (!NeedsShow()) return;
    _isVisible = true;
    // Activation comes before the tween check, because ShowTweenUsable requires the object to be
    // active in the hierarchy.
    Owner().SetActive(true);
    if (ShowTweenUsable()) {
        StartShow();
    } else {
        ShowImmediately();
    }
}

void HidableObject::ShowImmediately() {
    _isVisible = true;
    Owner().SetActive(true);
    StopRunning();
    if (auto* tween = _showTween.Get()) tween->RewindToEnd();
    SetInteractable(true);
    SetAlpha(1);
}

qv::Routine HidableObject::WaitFor(uint64_t generation) {
    // Ends when the run finishes (None) or when a newer request or a deactivation replaces it, so
    // a caller is not left waiting on an overridden run.
    co_await qv::Until([this, generation] { return generation != _generation || _runningKind == Running::None; });
}

qv::Routine HidableObject::ShowRoutine() {
    if (!NeedsShow()) co_return;
    _isVisible = true;
    Owner().SetActive(true);
    if (!ShowTweenUsable()) {
        ShowImmediately();
        co_return;
    }
    StartShow();
    if (_runningKind == Running::Show) co_await WaitFor(_generation);
}

void HidableObject::PlayHideAnimation() {
    _isVisible = false;
    if (HideTweenUsable()) {
        StartHide();
    } else {
        HideImmediately();
    }
}

void HidableObject::HideImmediately() {
    _isVisible = false;
    StopRunning();
    if (auto* tween = _hideTween.Get()) tween->RewindToEnd();
    Owner().SetActive(false);
}

qv::Routine HidableObject::HideRoutine() {
    _isVisible = false;
    if (!HideTweenUsable()) {
        HideImmediately();
        co_return;
    }
    StartHide();
    if (_runningKind == Running::Hide) co_await WaitFor(_generation);
}

void HidableObject::SetVisibility(bool visible) {
    if (visible) {
        PlayShowAnimation();
    } else {
        PlayHideAnimation();
    }
    // PlayShowAnimation returns early for an object that is already active with no hide under way,
    // so the flag is set here for that case too.
    _isVisible = visible;
}

void HidableObject::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

void HidableObject::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace Game
