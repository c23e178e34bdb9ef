/*
 * Reaches the labels and the lit object through handles looked up on each call, so a part that no
 * longer exists is skipped.
 */
#include "game/features/words/WordsUiLetterView.h"

namespace Game {

void WordsUiLetterView::SetParts(std::vector<qv::ui::Text*> texts, qv::GameObject* activeState) {
    _text.assign(texts.begin(), texts.end());
    _activeState = activeState;
}

void WordsUiLetterView::SetText(const std::string& text) {
    for (const auto& label : _text)
        if (auto* t = label.Get()) t->SetText(text);
}

void WordsUiLetterView::SetActiveState(bool active) {
    if (auto* state = _activeState.Get()) state->SetActive(active);
}

bool WordsUiLetterView::IsActiveState() const {
    auto* state = _activeState.Get();
    return state && state->ActiveSelf();
}

std::string WordsUiLetterView::Text() const {
    // SetText gives all labels the same text, so the first live one answers; with none the result
    // is empty.
    for (const auto& label : _text)
        if (auto* t = label.Get()) return std::string(t->GetText());
    return {};
}

}  // namespace Game
