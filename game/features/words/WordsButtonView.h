#pragma once
// The heads-up button of the daily word: the time left under it while the word is being spelt, a badge and a
// "claim" caption once it is complete.
//
//     button.SetPrizeStateActive(model.IsWordCompleted);
//     button.SetTimer(secondsLeft);     // "13h:05m:00s"
//
// Lifetime: its parts are followed by checked handles; the signal is the view's own.
#include "engine/scene/GameObject.h"
#include "framework/components/CountDownTimer.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <cstdint>

namespace Game {

class WordsButtonView : public HidableObject {
public:
    void SetParts(SimpleButton* button, qv::GameObject* indicator, qv::GameObject* claimLabel, Zelmo::CountDownTimer* timer);

    /// The badge and the claim caption when true, the countdown when false.
    void SetPrizeStateActive(bool active);
    void SetTimer(int64_t seconds);
    bool IsPrizeStateActive() const;

    Zelmo::Signal<> Clicked;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::GameObject> _indicator;
    qv::Handle<qv::GameObject> _claimLabel;
    qv::Handle<Zelmo::CountDownTimer> _timer;
};

}  // namespace Game
