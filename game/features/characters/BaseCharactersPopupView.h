#pragma once
// The view both characters popups share: a grid of character cards and a close button. A tap on a card is
// ButtonClicked with its grid position; the close button is CloseClicked.
//
//     view.SetParts({cards, &close});
//     view.ButtonClicked.AddListener({this, &BaseCharactersPopupController::OnButtonClicked});
//
// Lifetime: the cards and the button are followed by checked handles; the signals are the view's own.
#include "framework/signals/Signal.h"
#include "game/features/characters/CharactersPopupButtonView.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <vector>

namespace Game {

class BaseCharactersPopupView : public HidableObject {
public:
    struct Parts {
        std::vector<CharactersPopupButtonView*> Buttons;
        SimpleButton* ButtonClose = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<int> ButtonClicked;
    Zelmo::Signal<> CloseClicked;

    int ButtonCount() const { return static_cast<int>(_buttons.size()); }
    /// The card at grid position `index`; null outside the grid or once destroyed.
    CharactersPopupButtonView* Button(int index) const;
    SimpleButton* CloseButton() const { return _buttonClose.Get(); }

private:
    void OnCloseClicked() { CloseClicked.Invoke(); }
    /// The card's click as ButtonClicked(position); equal for equal positions, so it can be removed.
    Zelmo::Callback<> Forward(int position);

    std::vector<qv::Handle<CharactersPopupButtonView>> _buttons;
    qv::Handle<SimpleButton> _buttonClose;
};

/// The first level's free choice of a character ("CharactersIntro").
class CharactersIntroPopupView : public BaseCharactersPopupView {};

/// The collection of characters opened from the heads-up button ("Characters").
class CharactersPopupView : public BaseCharactersPopupView {};

}  // namespace Game
