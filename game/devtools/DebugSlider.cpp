/*
 * Converts between a raw knob position, 0..1, and a stepped value in the range, keeping knob, fill
 * and text in line. A finger arrives through RawAt and code through SetValue; both lead to MoveTo,
 * which stores the position and raises the signal.
 */
#include "game/devtools/DebugSlider.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
float RoundHalfEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    if (fraction > 0.5f) return down + 1;
    if (fraction < 0.5f) return down;
    // Exactly halfway goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}
}  // namespace

void DebugSlider::SetParts(const Parts& parts) {
    _slider = parts.Track;
    _fill = parts.Fill;
    _knob = parts.Knob;
    _valueText = parts.ValueText;
    PlaceKnob();
}

void DebugSlider::SetRange(float min, float max) {
    _range = {min, max};
    _autoValue = max;
}

float DebugSlider::Round(float value) const {
    if (!(_round > 0)) return value;
    return RoundHalfEven(value / _round) * _round;
}

std::string DebugSlider::TextOf(float value) const {
    if (value == _autoValue) return AutoText;
    const size_t point = _format.find('.');
    // "0.00" has two zeros from the point on, so 1.5 reads "1.50".
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(std::count(_format.begin() + point, _format.end(), '0'));
    return fmt::format("{:.{}f}", value, decimals);
}

void DebugSlider::SetValue(float value) {
    const float rounded = Round(value);
    const float span = _range.Max - _range.Min;
    // In a range of 0.5 to 3, the value 1.75 gives (1.75 - 0.5) / 2.5 = 0.5. An empty range puts
    // the knob at the left end instead of dividing by zero.
    const float raw = span != 0 ? qv::Clamp01((rounded - _range.Min) / span) : 0;
    // An unmoved knob raises no signal, yet its text is still refreshed below.
    if (raw != _raw) MoveTo(raw);
    ShowText(rounded);
}

void DebugSlider::MoveTo(float raw) {
    _raw = qv::Clamp01(raw);
    PlaceKnob();
    const float value = Round(_range.Evaluate(_raw));
    ShowText(value);
    _valueChanged.Invoke(value);
}

float DebugSlider::RawAt(qv::Vec2 screen) const {
    const auto* track = _slider.Get();
    if (!track) return _raw;
    const qv::UiRect rect = track->ScreenRect();
    return rect.width > 0 ? qv::Clamp01((screen.x - rect.x) / rect.width) : _raw;
}

void DebugSlider::PlaceKnob() {
    const auto* track = _slider.Get();
    if (!track) return;
    const float width = track->Size().x;
    if (auto* knob = _knob.Get()) {
        qv::Vec2 at = knob->AnchoredPosition();
        // Measured from the track's middle: at width 200, raw 0.25 gives -50.
        at.x = (_raw - 0.5f) * width;
        knob->SetAnchoredPosition(at);
    }
    if (auto* fill = _fill.Get()) {
        qv::Vec2 size = fill->SizeDelta();
        size.x = _raw * width;
        fill->SetSizeDelta(size);
    }
}

void DebugSlider::ShowText(float value) {
    if (auto* text = _valueText.Get()) text->SetText(TextOf(value));
}

}  // namespace Game
