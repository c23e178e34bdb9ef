/*
 * Polls touch 0 on each Update and turns its phases into began, moved and ended events, carrying
 * the held state and last position from one call to the next.
 */
#include "game/foundation/input/MouseController.h"

#include "game/foundation/events/TouchEvents.h"

namespace Game {

void MouseController::Update(float) {
    const qv::Touch* mouse = _input.FindTouch(0);
    // A touch that vanishes without an Ended phase still ends the press, at the last position
    // seen.
    const qv::Vec3 position = mouse ? qv::Vec3(mouse->position, 0) : lastMousePosition;
    if (mouse && mouse->phase == qv::TouchPhase::Began) {
        isMouseDown = true;
        lastMousePosition = position;
        DispatchEvent(TouchEvents::TouchBegan, position);
    } else if (isMouseDown && (!mouse || mouse->phase == qv::TouchPhase::Ended)) {
        isMouseDown = false;
        DispatchEvent(TouchEvents::TouchEnded, position);
    }
    if (isMouseDown) {
        DispatchEvent(TouchEvents::TouchMoved, TouchMoveData{position, position - lastMousePosition});
        lastMousePosition = position;
    }
}

}  // namespace Game
