/*
 * Turns a tap on a button into the view's own signal and hands text to a label once its typed
 * breaks are real ones. With no label, text set is dropped and reads back empty.
 */
#include "game/features/characters/CharactersTooltipView.h"

namespace Game {

void CharactersTooltipView::SetParts(SimpleButton* button, qv::ui::Text* text) {
    // Unhooking the old button first leaves one listener when the same button is set twice.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &CharactersTooltipView::OnClicked});
    _button = button;
    _text = text;
    if (button) button->Clicked().AddListener({this, &CharactersTooltipView::OnClicked});
}

void CharactersTooltipView::SetTooltipText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length check keeps a lone backslash at the end as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            shown += '\n';
            ++i;
            continue;
        }
        shown += text[i];
    }
    if (auto* label = _text.Get()) label->SetText(std::move(shown));
}

std::string CharactersTooltipView::TooltipText() const {
    auto* label = _text.Get();
    return label ? label->GetText() : std::string();
}

}  // namespace Game
