#pragma once
// The "MonsterUnlock" popup's view: a monster's three sizes side by side (small, large in the middle,
// medium) on two sheets of rays turning against each other, a take button and, when taking costs a video,
// a "no, thanks". The sizes stand in 3D on a stage the interface places before the camera; their baked
// pictures stand in for a monster whose models cannot be made.
//
//     MonsterUnlockPopupView& view = BuildMonsterUnlockPopupView(scene, popupsRoot, sprites);
//     view.SetPictures(small, large, medium);
//     view.SetAdsEnabled(true);          // video icon on the take button, cancel shown
//     view.Show();                       // active, then springs in (unscaled time)
//     view.AnimateRays(20 * dt, -12 * dt);
//
// Passive: the controller decides every value; the view reports the cancel.
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/TextButton.h"
#include "game/ui/popups/RotatableImage.h"

#include <memory>

namespace Game {

class MonsterUnlockPopupView : public qv::Component {
public:
    struct Parts {
        Zelmo::Tween* Animator = nullptr;
        /// The 3D stage the models stand on: a plain object that an interface anchor places and scales.
        qv::GameObject* PreviewContainer = nullptr;
        RotatableImage* RaysA = nullptr;
        RotatableImage* RaysB = nullptr;
        CtaButton* CtaButton = nullptr;
        TextButton* CancelButton = nullptr;
        /// The three sizes, as the player sees them from the left.
        qv::ui::Image* LeftPicture = nullptr;
        qv::ui::Image* CenterPicture = nullptr;
        qv::ui::Image* RightPicture = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CancelClicked;

    qv::GameObject* PreviewContainer() const { return _previewContainer.Get(); }
    /// Throws std::logic_error before SetParts gave one.
    Game::CtaButton& CtaButton() const;
    TextButton* CancelButton() const { return _cancelButton.Get(); }
    /// Turns each sheet of rays by that many degrees.
    void AnimateRays(float degreesA, float degreesB);
    void Show();
    /// The take button's video icon, and the cancel's presence, follow the flag.
    void SetAdsEnabled(bool enabled);
    /// The three sizes' pictures; one that is missing leaves its place empty.
    void SetPictures(std::shared_ptr<const qv::Image> left, std::shared_ptr<const qv::Image> center,
                     std::shared_ptr<const qv::Image> right);

private:
    void OnCancelClicked() { CancelClicked.Invoke(); }

    qv::Handle<Zelmo::Tween> _animator;
    qv::Handle<qv::GameObject> _previewContainer;
    qv::Handle<RotatableImage> _raysTransformA;
    qv::Handle<RotatableImage> _raysTransformB;
    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<TextButton> _cancelButton;
    qv::Handle<qv::ui::Image> _left, _center, _right;
};

}  // namespace Game
