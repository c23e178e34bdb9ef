#pragma once
// The "AdLoader" popup's view: a turning spinner while a rewarded video loads, and a cancel button.
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/TextButton.h"

namespace Game {

class AdLoaderPopupView : public HidableObject {
public:
    void SetCancelButton(TextButton* button);
    TextButton* CancelButton() const { return _cancelButton.Get(); }

    Zelmo::Signal<> CancelClicked;

private:
    void OnCancelClicked() { CancelClicked.Invoke(); }

    qv::Handle<TextButton> _cancelButton;
};

}  // namespace Game
