/*
 * Upper-cases the translated caption if the view is set to, then passes it with the bold request
 * to the button.
 */
#include "game/services/localization/LocalizedButtonView.h"

#include "game/services/localization/LocalizedTextView.h"

namespace Game {

void LocalizedButtonView::SetText(std::string text, bool shouldDisableBold) {
    if (auto* button = _button.Get()) button->SetText(_isUpperCase ? ToUpperText(std::move(text)) : std::move(text), shouldDisableBold);
}

}  // namespace Game
