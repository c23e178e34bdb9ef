#pragma once
// Every click of an interface button becomes GameEvents::Click, which the haptic and sound cues answer.
// The list is the buttons under the context when it was bound, text and video buttons included; a button
// made later gives no cue.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class ButtonsFeedbackController : public Zelmo::Controller {
public:
    explicit ButtonsFeedbackController(const Zelmo::ViewList<SimpleButton>& buttons);

private:
    void OnClicked();
};

}  // namespace Game
