#pragma once
// A swatch button of the debug panel: a square of colour on a frame that the panel tints when it is the one
// chosen (the sky preset in use).
//
//     auto& sky = object.AddComponent<Game::DebugColorButton>();
//     sky.SetParts(&swatch, &frame, &button);
//     sky.SetColor(presetSkyColour);
//     sky.SetToggle(true);                           // frame in the active colour
//     sky.Clicked().AddListener({this, &Panel::OnSky});
//
// Lifetime: the parts are followed by checked handles; Clicked loses its listeners with the button.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class DebugColorButton : public qv::Component {
public:
    void SetParts(qv::ui::Image* colorImage, qv::ui::Image* frame, SimpleButton* button);
    void SetColors(qv::Vec4 inactive, qv::Vec4 active) {
        _inactiveColor = inactive;
        _activeColor = active;
    }
    qv::Vec4 Color() const;
    void SetColor(qv::Vec4 color);
    void SetToggle(bool active);
    SimpleButton* Button() const { return _button.Get(); }

    Zelmo::Signal<>& Clicked() { return _clicked; }
    Zelmo::Signal<>& Pressed() { return _pressed; }

protected:
    void OnDestroy() override { _clicked.Clear(); }

private:
    void OnClicked() { _clicked.Invoke(); }
    void OnPressed() { _pressed.Invoke(); }

    qv::Handle<qv::ui::Image> _colorImage, _image;
    qv::Handle<SimpleButton> _button;
    qv::Vec4 _inactiveColor{1, 1, 1, 1};
    qv::Vec4 _activeColor{1.0f, 0.824f, 0.247f, 1};
    Zelmo::Signal<> _clicked, _pressed;
};

}  // namespace Game
