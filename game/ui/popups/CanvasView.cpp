/*
 * Holds handles to the canvas parts and relays the start button's press through Pressed; a part
 * that is gone gives a default or no action.
 */
#include "game/ui/popups/CanvasView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace Game {

void CanvasView::SetParts(const Parts& parts) {
    // Without this, a button replaced or set twice would go on raising Pressed through its old
    // subscription.
    if (auto* old = _button.Get()) old->Pressed().RemoveListener({this, &CanvasView::OnButtonPressed});
    _rect = parts.Rect;
    _healthBarsLayer = parts.HealthBarsLayer;
    _canvas = parts.Canvas;
    _button = parts.StartButton;
    if (parts.StartButton) parts.StartButton->Pressed().AddListener({this, &CanvasView::OnButtonPressed});
}

float CanvasView::ScaleFactor() const {
    auto* canvas = _canvas.Get();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

qv::ui::UiCamera CanvasView::Camera() const {
    auto* system = qv::ui::UiSystem::For(Owner().GetWorld());
    return system ? system->Camera() : qv::ui::UiCamera{};
}

void CanvasView::ShowButton() {
    // The button's whole object is switched, so whatever is parented to it shows and hides too.
    if (auto* button = _button.Get()) button->Owner().SetActive(true);
}

void CanvasView::HideButton() {
    if (auto* button = _button.Get()) button->Owner().SetActive(false);
}

}  // namespace Game
