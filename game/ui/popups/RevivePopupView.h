#pragma once
// The "Revive" popup's view: a second chance for a video while the offer's countdown runs, and the
// "no thanks" button that restarts instead.
//
//     co_await view.ShowRoutine();   // video button on, view active, the offer's animation to its end, button off
//
// The animation is the offer: when it has played out, the video button stops answering; the cancel button
// works for as long as the popup is open.
// Lifetime: the parts are followed by checked handles; CancelClicked is the view's own.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/TextButton.h"

#include <string>

namespace Game {

class RevivePopupView : public qv::Component {
public:
    struct Parts {
        Zelmo::Tween* Animator = nullptr;
        CtaButton* ButtonRevive = nullptr;
        TextButton* ButtonCancel = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CancelClicked;

    /// The video button; throws std::logic_error before SetParts gave one.
    Game::CtaButton& CtaButton() const;
    /// Seconds the offer stays open: the animation's length.
    float OfferDuration() const;
    qv::Routine ShowRoutine();
    void SetButtonText(const std::string& text);

private:
    void OnCancelClicked() { CancelClicked.Invoke(); }

    qv::Handle<Zelmo::Tween> _animator;
    qv::Handle<Game::CtaButton> _buttonRevive;
    qv::Handle<TextButton> _buttonCancel;
};

}  // namespace Game
