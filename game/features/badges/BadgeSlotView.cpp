/*
 * Stores the level text in capitals, so LevelText returns the upper-case form and not the string
 * passed in, or an empty string without a label.
 */
#include "game/features/badges/BadgeSlotView.h"

#include "game/services/localization/LocalizedTextView.h"

namespace Game {

void BadgeSlotView::SetLevelNumber(const std::string& text) {
    if (auto* label = _levelText.Get()) label->SetText(ToUpperText(text));
}

std::string BadgeSlotView::LevelText() const {
    auto* label = _levelText.Get();
    return label ? label->GetText() : std::string();
}

}  // namespace Game
