#pragma once
// The heads-up tournament button: a trophy with the player's place ("#3") on it, the time left under it,
// and a short flight of stars for each number of stars won since it last showed.
//
//     view.SetPlace(3);                                      // "#3"
//     co_await view.GetStarsAnimation(1);                    // two stars
//
// Passive; the parts are followed by checked handles; the signal is the view's own.
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "framework/animation/TweenGroup.h"
#include "framework/components/CountDownTimer.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>
#include <vector>

namespace Game {

class TournamentButtonView : public HidableObject {
public:
    struct Parts {
        SimpleButton* Button = nullptr;
        Zelmo::CountDownTimer* Timer = nullptr;
        qv::ui::Text* PlaceText = nullptr;
        /// Index 0 plays one star.
        std::vector<Zelmo::TweenGroup*> StarsAnimations;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> Clicked;

    /// Every star animation at its end: no star left in flight.
    void ResetView();
    void SetTimerValue(int64_t seconds);
    void SetPlace(int place);
    /// Plays the animation at `index`, clamped to the list, to its end.
    qv::Routine GetStarsAnimation(int index);
    std::string PlaceText() const;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<Zelmo::CountDownTimer> _timer;
    qv::Handle<qv::ui::Text> _placeText;
    std::vector<qv::Handle<Zelmo::TweenGroup>> _starsAnimations;
};

}  // namespace Game
