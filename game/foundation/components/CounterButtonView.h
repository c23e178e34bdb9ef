#pragma once
// A heads-up button with a badge that counts what waits behind it (characters to win, hats on sale, missions
// to claim). Each feature derives its own view type, so the scene binds each button apart.
//
//     button.SetParts(&simpleButton, &badge, &badgeText);
//     button.SetCounter(2);        // badge "2"; 0 or less hides it
//
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>

namespace Game {

class CounterButtonView : public HidableObject {
public:
    void SetParts(SimpleButton* button, qv::GameObject* indicator, qv::ui::Text* indicatorText);

    Zelmo::Signal<> Clicked;

    void SetCounter(int count);
    bool IsIndicatorShown() const;
    std::string IndicatorText() const;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::GameObject> _indicator;
    qv::Handle<qv::ui::Text> _indicatorText;
};

}  // namespace Game
