#pragma once
// The heads-up button that opens "Missions", with a badge counting the missions waiting to be claimed.
//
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

class MissionsButtonView : public HidableObject {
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
