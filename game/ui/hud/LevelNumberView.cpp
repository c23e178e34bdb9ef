/*
 * Writes the ribbon's text in capitals and reads it back, giving an empty string once the text
 * field is gone.
 */
#include "game/ui/hud/LevelNumberView.h"

#include "game/services/localization/LocalizedTextView.h"

namespace Game {

void LevelNumberView::SetText(const std::string& text) {
    if (auto* field = _textField.Get()) field->SetText(ToUpperText(text));
}

std::string LevelNumberView::Text() const {
    auto* field = _textField.Get();
    return field ? field->GetText() : std::string();
}

}  // namespace Game
