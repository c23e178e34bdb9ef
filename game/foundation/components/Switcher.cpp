/*
 * Keeps an on/off value and shows it as a knob position and a track colour, which Apply writes
 * together. Press flips the value, raises the signal and then starts Slide, while SetValue and
 * hiding jump straight to the end state. The lock is held from the press until the slide ends or
 * is cut short, and it keeps a second press out.
 */
#include "game/foundation/components/Switcher.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"

namespace Game {

void Switcher::SetParts(const Parts& parts) {
    _rectTransform = parts.Rect;
    _image = parts.Background;
    _circleTransform = parts.Knob;
    _textField = parts.Label;
    Apply(KnobPosition(_isEnabled), _isEnabled ? _enabledColor : _disabledColor);
}

void Switcher::SetColors(qv::Vec4 enabled, qv::Vec4 disabled) {
    _enabledColor = enabled;
    _disabledColor = disabled;
    if (!_isLocked) Apply(KnobPosition(_isEnabled), _isEnabled ? _enabledColor : _disabledColor);
}

void Switcher::SetText(std::string text) {
    if (auto* label = _textField.Get()) label->SetText(std::move(text));
}

// With a track 200 wide and a knob of 80, p = 40 + (100 - 80) / 2 = 50, which leaves 10 units on
// either side of the knob within its half. Without a rectangle p is 0 for both states.
float Switcher::KnobPosition(bool enabled) const {
    const auto* rect = _rectTransform.Get();
    const float width = rect ? rect->Size().x : 0;
    const float circle = static_cast<float>(_circleSize);
    const float p = circle * 0.5f + (width * 0.5f - circle) * 0.5f;
    return enabled ? p : -p;
}

qv::Vec4 Switcher::CurrentColor() const {
    const auto* image = _image.Get();
    return image ? image->Color() : (_isEnabled ? _enabledColor : _disabledColor);
}

void Switcher::Apply(float knobX, qv::Vec4 color) {
    if (auto* knob = _circleTransform.Get()) {
        qv::Vec2 at = knob->AnchoredPosition();
        at.x = knobX;
        knob->SetAnchoredPosition(at);
    }
    if (auto* image = _image.Get()) image->SetColor(color);
}

void Switcher::SetValue(bool enabled) {
    // Stopped first, or a running slide would overwrite the new position on its next tick.
    _slide.Stop();
    _isLocked = false;
    _isEnabled = enabled;
    Apply(KnobPosition(enabled), enabled ? _enabledColor : _disabledColor);
}

void Switcher::Press() {
    if (_isLocked) return;
    _isEnabled = !_isEnabled;
    const auto* knob = _circleTransform.Get();
    // The value is already flipped, so the fallback negates it to get the end the knob is leaving.
    const float fromX = knob ? knob->AnchoredPosition().x : KnobPosition(!_isEnabled);
    const qv::Vec4 fromColor = CurrentColor();
    // Locked before the signal goes out, so a listener that calls Press is turned away.
    _isLocked = true;
    // A listener may hide the switch or set its value; the slide starts only if neither happened.
    const bool value = _isEnabled;
    _changed.Invoke(value);
    if (!_isLocked || _isEnabled != value) return;
    // Slide divides by the switch time, so zero must be handled here.
    if (_switchTime <= 0 || !Owner().ActiveInHierarchy()) {
        _isLocked = false;
        Apply(KnobPosition(_isEnabled), _isEnabled ? _enabledColor : _disabledColor);
        return;
    }
    _slide = StartRoutine(Slide(this, fromX, fromColor));
}

// Progress comes from the clock, not from counted ticks. Halfway through, t = 0.5 eases to 0.75,
// so a knob going from -50 to 50 stands at 25.
qv::Routine Switcher::Slide(Switcher* self, float fromX, qv::Vec4 fromColor) {
    const float toX = self->KnobPosition(self->_isEnabled);
    const qv::Vec4 toColor = self->_isEnabled ? self->_enabledColor : self->_disabledColor;
    const double start = qv::detail::CurrentUnscaledTime();
    for (;;) {
        const float t = qv::Clamp01(static_cast<float>((qv::detail::CurrentUnscaledTime() - start) / self->_switchTime));
        const float r = qv::Clamp01(Zelmo::Easing::QuadOut(t));
        self->Apply(qv::Lerp(fromX, toX, r), fromColor + (toColor - fromColor) * r);
        if (t >= 1) break;
        co_await qv::NextTick();
    }
    self->_isLocked = false;
}

void Switcher::OnDisable() {
    if (!_isLocked) return;
    // A stopped slide never reaches its own unlock, so the lock is cleared here.
    _slide.Stop();
    _isLocked = false;
    Apply(KnobPosition(_isEnabled), _isEnabled ? _enabledColor : _disabledColor);
}

}  // namespace Game
