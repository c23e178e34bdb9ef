/*
 * Turns pointer events into pressed and clicked signals, swaps the background sprite by state and
 * plays a zoom while the button is held. A press sets _isPressed and starts the Press routine,
 * which waits for that flag to clear before zooming back. Release, or disabling the component,
 * clears it. Sprite changes go through UpdateState, which first fills in missing sprites through
 * Initialize.
 */
#include "game/foundation/components/SimpleButton.h"

#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Game {

bool SimpleButton::AcceptsPress() const {
    return Enabled() && _isEnabled && IsInteractable && qv::ui::CanvasGroup::Resolve(Owner()).interactable;
}

void SimpleButton::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (!_statesEnabled) return;
    // The image's sprite must be read before UpdateState replaces it, and _active filled first,
    // because the other two fall back to it.
    if (!_active)
        if (auto* image = _background.Get()) _active = image->GetSprite();
    if (!_selected) _selected = _active;
    if (!_disabled) _disabled = _active;
}

void SimpleButton::SetStates(bool enabled, std::optional<qv::ui::Sprite> active, std::optional<qv::ui::Sprite> selected,
                             std::optional<qv::ui::Sprite> disabled) {
    _statesEnabled = enabled;
    _active = std::move(active);
    _selected = std::move(selected);
    _disabled = std::move(disabled);
    _initialized = false;
}

void SimpleButton::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    UpdateState();
}

void SimpleButton::SetIsSelected(bool selected) {
    _isSelected = selected;
    UpdateState();
}

void SimpleButton::UpdateState() {
    Initialize();
    auto* image = _background.Get();
    if (!image || !_statesEnabled) return;
    // Disabled wins over selected, so a selected button that is disabled shows the disabled
    // sprite.
    const std::optional<qv::ui::Sprite>& sprite = !_isEnabled ? _disabled : _isSelected ? _selected : _active;
    if (sprite) image->SetSprite(*sprite);
}

void SimpleButton::OnPointerDown(const qv::ui::PointerEvent&) {
    _dragging = false;
    if (!_isEnabled || !IsInteractable) return;
    _isPressed = true;
    _pressed.Invoke();
    if (_animate) {
        _animation.Stop();
        _animation = StartRoutine(Press(this));
    }
}

void SimpleButton::OnPointerUp(const qv::ui::PointerEvent&, bool) {
    // The conditions are checked again at release: a button disabled while held does not click.
    // The flags are reset before the signal, so listeners run with the press already over.
    const bool click = _isEnabled && !_dragging && IsInteractable && _isPressed;
    _isPressed = false;
    _dragging = false;
    if (click) _clicked.Invoke();
}

void SimpleButton::OnEnable() { _showed.Invoke(); }

void SimpleButton::OnDisable() {
    _animation.Stop();
    // Stopping the zoom midway would leave the button at an in-between scale, so it is put back to
    // 1.
    Owner().SetLocalScale(qv::Vec3(1));
    _isPressed = false;
}

qv::Routine SimpleButton::Zoom(SimpleButton* self, float from, float to) {
    const double duration = self->_zoomDuration;
    const double start = qv::detail::CurrentUnscaledTime();
    for (;;) {
        // A zero duration gives t = 1, so the target scale is set in one step without dividing by
        // zero. Otherwise, halfway from 1 to 0.9 gives 0.95, and clamping makes a late tick land
        // exactly on the target.
        const double t = duration > 0 ? (qv::detail::CurrentUnscaledTime() - start) / duration : 1;
        const float scale = qv::Lerp(from, to, qv::Clamp01(static_cast<float>(t)));
        self->Owner().SetLocalScale(qv::Vec3(scale));
        if (t >= 1) co_return;
        co_await qv::NextTick();
    }
}

qv::Routine SimpleButton::Press(SimpleButton* self) {
    // Starts from the current scale, so pressing again during the zoom back does not make the
    // button jump.
    const float start = self->Owner().LocalScale().x;
    co_await Zoom(self, start, self->_zoomScale);
    co_await qv::Until([self] { return !self->_isPressed; });
    co_await Zoom(self, self->_zoomScale, 1);
}

}  // namespace Game
