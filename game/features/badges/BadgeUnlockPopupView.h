#pragma once
// The canvas part of the "BadgeUnlock" popup: the title over the badge and the claim button.
//
// Lifetime: the button is followed by a checked handle; the signal is the view's own.
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class BadgeUnlockPopupView : public HidableObject {
public:
    void SetClaimButton(SimpleButton* button);

    Zelmo::Signal<> ClaimClicked;

private:
    void OnClaim() { ClaimClicked.Invoke(); }

    qv::Handle<SimpleButton> _claimButton;
};

}  // namespace Game
