#pragma once
// The heads-up button that opens "Badges"; shown between levels once a badge is earned.
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class BadgesButtonView : public HidableObject {
public:
    void SetButton(SimpleButton* button);

    Zelmo::Signal<> Clicked;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
};

}  // namespace Game
