#pragma once
// The "Fail" popup's view: a pulsing caption over the whole screen, which is one button: any tap restarts.
// A tap while the view springs in (not yet interactable) is ignored.
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class FailPopupView : public HidableObject {
public:
    void SetParts(qv::GameObject* textTransform, SimpleButton* screenButton);

    Zelmo::Signal<> ScreenClicked;

    /// The caption's uniform scale.
    void SetTextScale(float scale);
    float TextScale() const;
    SimpleButton* ScreenButton() const { return _screenButton.Get(); }

private:
    void OnScreenClicked();

    qv::Handle<qv::GameObject> _textTransform;
    qv::Handle<SimpleButton> _screenButton;
};

}  // namespace Game
