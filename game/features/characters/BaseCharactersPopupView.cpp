/*
 * Gives each card its place in the parts list as grid position and passes its click on with that
 * number. SetParts may run again: it first detaches the old close button and cards, then attaches
 * the new ones.
 */
#include "game/features/characters/BaseCharactersPopupView.h"

namespace Game {

void BaseCharactersPopupView::SetParts(const Parts& parts) {
    if (auto* old = _buttonClose.Get()) old->Clicked().RemoveListener({this, &BaseCharactersPopupView::OnCloseClicked});
    // The callback is built from the same position as when it was added; with another one it would
    // not match and the listener would stay.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (auto* old = _buttons[i].Get()) old->Clicked.RemoveListener(Forward(static_cast<int>(i)));
    _buttons.clear();
    for (size_t i = 0; i < parts.Buttons.size(); ++i) {
        CharactersPopupButtonView* card = parts.Buttons[i];
        // A null card still takes its place, so the cards after it keep their positions.
        _buttons.emplace_back(card);
        if (!card) continue;
        card->Clicked.AddListener(Forward(static_cast<int>(i)));
    }
    _buttonClose = parts.ButtonClose;
    if (parts.ButtonClose) parts.ButtonClose->Clicked().AddListener({this, &BaseCharactersPopupView::OnCloseClicked});
}

Zelmo::Callback<> BaseCharactersPopupView::Forward(int position) {
    return {this, [this, position] { ButtonClicked.Invoke(position); }};
}

CharactersPopupButtonView* BaseCharactersPopupView::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[static_cast<size_t>(index)].Get();
}

}  // namespace Game
