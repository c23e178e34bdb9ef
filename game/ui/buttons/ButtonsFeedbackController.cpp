/*
 * Listens to the buttons in the list it is given, skipping null entries, and turns each click into
 * the same event.
 */
#include "game/ui/buttons/ButtonsFeedbackController.h"

#include "game/foundation/events/GameEvents.h"

namespace Game {

ButtonsFeedbackController::ButtonsFeedbackController(const Zelmo::ViewList<SimpleButton>& buttons) {
    for (SimpleButton* button : buttons)
        if (button) button->Clicked().AddListener({this, &ButtonsFeedbackController::OnClicked});
}

void ButtonsFeedbackController::OnClicked() { DispatchEvent(GameEvents::Click); }

}  // namespace Game
