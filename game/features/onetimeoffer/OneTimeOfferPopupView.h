#pragma once
// The "OneTimeOffer" popup: one hat on turning rays, a video button that gives it and a way out.
//
//     view.SetSprite(hat.Sprite());     // the image takes the picture's own size
//
// Lifetime: parts are followed by checked handles; the signal is the view's own.
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <memory>

namespace Game {

class OneTimeOfferPopupView : public HidableObject {
public:
    void SetParts(qv::GameObject* rays, Game::CtaButton* ctaButton, SimpleButton* cancelButton, qv::ui::Image* image);

    /// Degrees a second the rays turn, in real time.
    int RaysRotationSpeed = 30;

    /// Throws std::logic_error when the view was built without one.
    Game::CtaButton& CtaButton() const;
    /// Sets the hat's picture and sizes the image to it (reference units = pixels).
    void SetSprite(std::shared_ptr<const qv::Image> sprite);
    std::shared_ptr<const qv::Image> Sprite() const;

    Zelmo::Signal<> CancelClicked;

protected:
    void Update() override;

private:
    void OnCancel() { CancelClicked.Invoke(); }

    qv::Handle<qv::GameObject> _raysTransform;
    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<SimpleButton> _cancelButton;
    qv::Handle<qv::ui::Image> _image;
};

}  // namespace Game
