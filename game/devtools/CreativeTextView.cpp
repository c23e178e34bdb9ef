/*
 * Passes the caption to its text field; without a live field, writes are dropped and reads give an
 * empty string.
 */
#include "game/devtools/CreativeTextView.h"

namespace Game {

void CreativeTextView::SetText(const std::string& text) {
    if (auto* field = _textField.Get()) field->SetText(text);
}

std::string CreativeTextView::Text() const {
    const auto* field = _textField.Get();
    return field ? field->GetText() : std::string();
}

}  // namespace Game
