#pragma once
// The main interface canvas as the rest of the game reads it, and the start tap that covers it between levels.
//
//     CanvasView& canvas = BuildCanvasView(scene, nullptr);      // CanvasLayout.h
//     canvas.Pressed.AddListener({this, &CanvasController::OnPressed});
//     canvas.HealthBarsLayer();                                   // parent of the health bars
//
// The start tap is a full-screen button that fires on touch-down, so a press that is held or dragged still
// starts the level; it takes no press while hidden, disabled or not interactable.
//
// Lifetime: the parts are followed by checked handles; the view's Pressed signal is its own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class CanvasView : public qv::Component {
public:
    struct Parts {
        qv::ui::RectTransform* Rect = nullptr;
        qv::ui::RectTransform* HealthBarsLayer = nullptr;
        qv::ui::Canvas* Canvas = nullptr;
        SimpleButton* StartButton = nullptr;
    };
    void SetParts(const Parts& parts);

    /// Raised when the start tap is pressed.
    Zelmo::Signal<> Pressed;

    qv::ui::RectTransform* RectTransform() const { return _rect.Get(); }
    qv::ui::RectTransform* HealthBarsLayer() const { return _healthBarsLayer.Get(); }
    qv::ui::Canvas* Canvas() const { return _canvas.Get(); }
    SimpleButton* StartButton() const { return _button.Get(); }
    /// Screen pixels per canvas unit; 1 without a canvas.
    float ScaleFactor() const;
    /// The camera the interface plane stands before (identity without an interface system).
    qv::ui::UiCamera Camera() const;

    void ShowButton();
    void HideButton();

private:
    void OnButtonPressed() { Pressed.Invoke(); }

    qv::Handle<qv::ui::RectTransform> _rect;
    qv::Handle<qv::ui::RectTransform> _healthBarsLayer;
    qv::Handle<qv::ui::Canvas> _canvas;
    qv::Handle<SimpleButton> _button;
};

}  // namespace Game
