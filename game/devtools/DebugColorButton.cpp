/*
 * Relays the inner button's clicks and presses to this component's own signals and tints its two
 * images through handles, skipping a part that is null or gone.
 */
#include "game/devtools/DebugColorButton.h"

namespace Game {

void DebugColorButton::SetParts(qv::ui::Image* colorImage, qv::ui::Image* frame, SimpleButton* button) {
    _colorImage = colorImage;
    _image = frame;
    _button = button;
    if (button) {
        button->Clicked().AddListener({this, &DebugColorButton::OnClicked});
        button->Pressed().AddListener({this, &DebugColorButton::OnPressed});
    }
}

qv::Vec4 DebugColorButton::Color() const {
    const auto* image = _colorImage.Get();
    return image ? image->Color() : qv::Vec4{1};
}

void DebugColorButton::SetColor(qv::Vec4 color) {
    if (auto* image = _colorImage.Get()) image->SetColor(color);
}

// The choice is not stored, so colours changed by SetColors appear only at the next SetToggle.
void DebugColorButton::SetToggle(bool active) {
    if (auto* image = _image.Get()) image->SetColor(active ? _activeColor : _inactiveColor);
}

}  // namespace Game
