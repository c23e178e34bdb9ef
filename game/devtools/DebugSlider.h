#pragma once
// A slider of the developer tools: a track the finger presses or drags, a knob, and the value beside it.
//
//     slider.SetRange(0.5f, 3);                 // the value at the right end reads "auto"
//     slider.ValueChanged().AddListener({this, &Panel::OnSpeed});
//     slider.SetValue(1.25f);                   // rounded to the step; moving the knob notifies as a finger does
//
// Values are rounded to a step (0.05 unless set) with halves to even and shown with a number of decimals
// ("0.00" unless set); the value equal to the "auto" value reads "auto". The raw position runs 0 (left) to 1.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/datatypes/FloatRange.h"
#include "framework/signals/Signal.h"

#include <string>

namespace Game {

class DebugSlider : public qv::Component, public qv::ui::PointerHandler, public qv::ui::DragHandler {
public:
    static constexpr const char* AutoText = "auto";

    struct Parts {
        /// Presses and drags along its width move the knob.
        qv::ui::RectTransform* Track = nullptr;
        /// Stretched from the track's left end to the knob; may be null.
        qv::ui::RectTransform* Fill = nullptr;
        qv::ui::RectTransform* Knob = nullptr;
        qv::ui::Text* ValueText = nullptr;
    };
    void SetParts(const Parts& parts);
    /// Sets the range and makes its top the "auto" value.
    void SetRange(float min, float max);
    float Min() const { return _range.Min; }
    float Max() const { return _range.Max; }
    void SetAutoValue(float value) { _autoValue = value; }
    /// A step of 0 or less keeps values as they are.
    void SetRound(float step) { _round = step; }
    /// "0.00": as many decimals as zeros after the point.
    void SetFormat(std::string format) { _format = std::move(format); }

    /// The raw position, 0..1.
    float Value() const { return _raw; }
    /// Rounds `value`, moves the knob to its place in the range and shows it; a knob that moves notifies.
    void SetValue(float value);
    /// A finger's move to raw position `raw` (clamped to 0..1).
    void MoveTo(float raw);

    float Round(float value) const;
    std::string TextOf(float value) const;
    Zelmo::Signal<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const qv::ui::PointerEvent& e) override { MoveTo(RawAt(e.screenPosition)); }
    void OnDrag(const qv::ui::PointerEvent& e) override { MoveTo(RawAt(e.screenPosition)); }
    bool AcceptsPress() const override { return Enabled(); }

private:
    float RawAt(qv::Vec2 screen) const;
    void PlaceKnob();
    void ShowText(float value);

    /// The track the finger moves the knob along.
    qv::Handle<qv::ui::RectTransform> _slider, _fill, _knob;
    qv::Handle<qv::ui::Text> _valueText;
    Zelmo::FloatRange _range{0, 1};
    float _raw = 0;
    float _autoValue = 1;
    float _round = 0.05f;
    std::string _format = "0.00";
    Zelmo::Signal<float> _valueChanged;
};

}  // namespace Game
