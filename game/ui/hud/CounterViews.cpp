/*
 * Writes numbers, icon scale and sprites into the interface parts, and skips any part that is
 * missing.
 */
#include "game/ui/hud/CounterViews.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Game {

void BaseCounterView::SetParts(qv::ui::Text* text, qv::ui::RectTransform* icon, qv::ui::RectTransform* rect) {
    _text = text;
    _icon = icon;
    _rect = rect;
}

// _value starts at -1, so a first 0 is still written. Without a text the value is not remembered,
// so a later call can write it.
void BaseCounterView::SetValue(int value) {
    if (value == _value || !_text) return;
    _value = value;
    _text->SetText(std::to_string(value));
}

void BaseCounterView::SetIconScale(float scale) {
    if (_icon) _icon->Owner().SetLocalScale(qv::Vec3(scale));
}

const std::string& BaseCounterView::Text() const {
    static const std::string kNone;
    return _text ? _text->GetText() : kNone;
}

void BallsCounterView::SetIcon(const qv::ui::Sprite& sprite) {
    if (!_image) return;
    _image->SetSprite(sprite);
    _image->SetNativeSize();
}

}  // namespace Game
