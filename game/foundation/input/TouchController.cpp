/*
 * Each Update picks one touch from the engine's list and maps its phase to at most one event,
 * keeping no touch of its own between calls.
 */
#include "game/foundation/input/TouchController.h"

#include "game/foundation/events/TouchEvents.h"

namespace Game {

void TouchController::Update(float) {
    const qv::Touch* first = nullptr;
    for (const qv::Touch& touch : _input.Touches()) {
        // Skipping rather than returning lets a finger listed after the mouse still count as
        // first.
        if (_skipMouse && touch.id == 0) continue;
        first = &touch;
        break;
    }
    if (!first || first->cancelled) return;
    const qv::Vec3 position(first->position, 0);
    switch (first->phase) {
    case qv::TouchPhase::Began: DispatchEvent(TouchEvents::TouchBegan, position); break;
    case qv::TouchPhase::Moved: DispatchEvent(TouchEvents::TouchMoved, TouchMoveData{position, qv::Vec3(first->delta, 0)}); break;
    case qv::TouchPhase::Ended: DispatchEvent(TouchEvents::TouchEnded, position); break;
    case qv::TouchPhase::Stationary: break;
    }
}

}  // namespace Game
