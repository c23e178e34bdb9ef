#pragma once
// An on/off switch: a round knob that slides along a track whose colour tells the state.
//
//     auto& consent = track.Owner().AddComponent<Game::Switcher>();
//     consent.SetParts({&track, &trackImage, &knob, &label});
//     consent.SetColors(UiKit::UiColor(0x4CD964), UiKit::UiColor(0xB9B1CC));
//     consent.SetValue(false);                               // knob left, off colour, no signal
//     consent.Changed().AddListener({this, &Screen::OnConsent});
//
// A press flips the value and raises Changed at once; the knob and the colour then slide to the new state
// over SwitchTime seconds of real time (QuadOut), and presses meanwhile are ignored. A switch that is hidden
// mid-slide ends at its new state, unlocked.
//
// Lifetime: the parts are followed by checked handles. The switch takes presses through its object's graphic
// (the track) or one below it.
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/ISwitcher.h"

#include <string>

namespace Game {

class Switcher : public qv::Component, public qv::ui::PointerHandler, public ISwitcher {
public:
    struct Parts {
        /// The switch's own rectangle: the track, whose width the knob travels.
        qv::ui::RectTransform* Rect = nullptr;
        /// Tinted with the on or off colour.
        qv::ui::Image* Background = nullptr;
        /// Anchored at the track's middle; only its anchored x moves.
        qv::ui::RectTransform* Knob = nullptr;
        qv::ui::Text* Label = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetColors(qv::Vec4 enabled, qv::Vec4 disabled);
    /// Interface units: the knob's diameter (80 unless set).
    void SetCircleSize(int size) { _circleSize = size; }
    /// Seconds of real time a press takes to slide the knob (0.15 unless set); 0 snaps.
    void SetSwitchTime(float seconds) { _switchTime = seconds < 0 ? 0 : seconds; }
    void SetText(std::string text);

    bool IsEnabled() const override { return _isEnabled; }
    Zelmo::Signal<bool>& Changed() override { return _changed; }
    /// Value, knob and colour at once; raises nothing, and ends a slide under way.
    void SetValue(bool enabled) override;
    /// The player's press: ignored while the knob slides.
    void Press() override;
    bool IsLocked() const { return _isLocked; }

    /// The knob's anchored x at either end: half the knob, plus half the room the track leaves beside it.
    float KnobPosition(bool enabled) const;
    qv::Vec4 CurrentColor() const;

    void OnPointerDown(const qv::ui::PointerEvent&) override { Press(); }
    bool AcceptsPress() const override { return Enabled() && !_isLocked; }

protected:
    void OnDisable() override;

private:
    static qv::Routine Slide(Switcher* self, float fromX, qv::Vec4 fromColor);
    void Apply(float knobX, qv::Vec4 color);

    qv::Handle<qv::ui::RectTransform> _rectTransform;
    qv::Handle<qv::ui::Image> _image;
    qv::Handle<qv::ui::RectTransform> _circleTransform;
    qv::Handle<qv::ui::Text> _textField;
    qv::Vec4 _enabledColor{0.3f, 0.85f, 0.4f, 1};
    qv::Vec4 _disabledColor{0.72f, 0.69f, 0.8f, 1};
    int _circleSize = 80;
    float _switchTime = 0.15f;
    bool _isLocked = false;
    bool _isEnabled = false;
    qv::RoutineHandle _slide;
    Zelmo::Signal<bool> _changed;
};

}  // namespace Game

namespace Game {

/// A switch of the interface kit, off: `label` on the left of a `labelWidth` area, the track on its right, the
/// row centred at `position` of its parent (reference units).
Switcher& BuildSwitcher(qv::GameObject& parent, const std::string& name, const std::string& label, float labelWidth, qv::Vec2 position);

}  // namespace Game
