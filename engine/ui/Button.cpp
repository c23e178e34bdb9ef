/*
 * Pointer events flip a pressed flag and emit signals, while LateUpdate eases the owner's scale
 * towards that flag until a release has eased fully back.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"

namespace qv::ui {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && _pressed) Release();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::Resolve(Owner()).interactable; }

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    // A press during the ease back keeps the earlier resting scale; reading the half-shrunk one
    // would leave the button smaller after quick taps.
    if (!_pressed && !_animating) _restScale = Owner().LocalScale();
    _pressed = true;
    _animating = true;
    onPress.Emit();
}

void Button::Release() {
    if (!_pressed) return;
    _pressed = false;
    onRelease.Emit();
}

void Button::OnPointerUp(const PointerEvent&, bool) { Release(); }
void Button::OnPointerCancel(const PointerEvent&) { Release(); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Emit();
}

void Button::LateUpdate() {
    if (!_animating) return;
    // At 0.06 s and a 1/60 s tick the step is about 0.28, so a full press takes four ticks.
    float step = _pressSeconds > 0 ? Time::UnscaledDelta() / _pressSeconds : 1.0f;
    _t = MoveTowards(_t, _pressed ? 1.0f : 0.0f, step);
    Owner().SetLocalScale(_restScale * Lerp(1.0f, _pressScale, _t));
    if (!_pressed && _t == 0) _animating = false;
}

void Button::OnDisable() {
    Release();
    if (_animating) Owner().SetLocalScale(_restScale);
    _animating = false;
    _t = 0;
}

}  // namespace qv::ui
