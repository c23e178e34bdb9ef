/*
 * Writes a translation into the text component beside the view, looking that component up on first
 * use and keeping a handle to it for later calls and for Text.
 */
#include "game/services/localization/LocalizedTextView.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

void LocalizedTextViewBase::SetText(std::string text, bool shouldDisableBold) {
    if (!_isInitialized) {
        auto* component = Owner().GetComponent<qv::ui::Text>();
        if (!component)
            throw std::logic_error("localised text '" + _id + "' on object '" + Owner().Name() +
                                   "' needs a text component on the same object");
        _text = component;
        // Set only after a successful lookup, so a call that threw searches again next time.
        _isInitialized = true;
    }
    auto* target = _text.Get();
    if (!target) return;  // the label was destroyed with its object's other parts
    target->SetText(_isUpperCase ? ToUpperText(std::move(text)) : std::move(text));
    // Only a bold label is changed and flagged; other styles stay as authored.
    if (shouldDisableBold && target->GetFontStyle() == qv::ui::FontStyle::Bold) {
        target->SetFontStyle(qv::ui::FontStyle::Normal);
        _isBoldDisabled = true;
    }
}

std::optional<std::string> LocalizedTextViewBase::Text() const {
    if (!_isInitialized) return std::nullopt;
    if (auto* target = _text.Get()) return target->GetText();
    return std::nullopt;
}

}  // namespace Game
