#pragma once
// The "Bonus" popup: a bonus level played for a rewarded video, or skipped.
//
// Lifetime: the buttons are followed by checked handles; the signal is the view's own.
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <stdexcept>

namespace Game {

class BonusPopupView : public HidableObject {
public:
    void SetParts(CtaButton* ctaButton, SimpleButton* closeButton);

    /// Throws std::logic_error when the view was built without one.
    Game::CtaButton& CtaButton() const;

    Zelmo::Signal<> CloseClicked;

private:
    void OnClose() { CloseClicked.Invoke(); }

    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<SimpleButton> _closeButton;
};

}  // namespace Game
