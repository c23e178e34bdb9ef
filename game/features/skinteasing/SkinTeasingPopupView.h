#pragma once
// "SkinTeasing"'s panel: the hat the hero wore on the track, a video button that keeps it and a button that
// leaves it.
//
// Lifetime: parts are followed by checked handles; the signal is the view's own.
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

namespace Game {

class SkinTeasingPopupView : public HidableObject {
public:
    void SetParts(qv::ui::Image* skinImage, Game::CtaButton* ctaButton, SimpleButton* cancelButton);

    Zelmo::Signal<> CancelClicked;

    Game::CtaButton& CtaButton() const { return *_ctaButton; }
    Game::CtaButton& GetCtaButton() const { return *_ctaButton; }
    qv::ui::Image* SkinImage() const { return _skinImage.Get(); }

private:
    void OnCancel() { CancelClicked.Invoke(); }

    qv::Handle<qv::ui::Image> _skinImage;
    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<SimpleButton> _cancelButton;
};

}  // namespace Game
