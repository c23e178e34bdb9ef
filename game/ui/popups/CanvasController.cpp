/*
 * Ties the start tap to the level events: Loaded and Restart show it, Started hides it. A press
 * only sends CanvasPressed, so the tap stays up until Started arrives.
 */
#include "game/ui/popups/CanvasController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

CanvasController::CanvasController(CanvasView& view) : _view(view) {
    AddListener(LevelEvents::Loaded, {this, &CanvasController::ShowButton});
    AddListener(LevelEvents::Restart, {this, &CanvasController::ShowButton});
    AddListener(LevelEvents::Started, {this, &CanvasController::HideButton});
    _view.Pressed.AddListener({this, &CanvasController::OnPressed});
}

void CanvasController::OnPressed() { DispatchEvent(GameEvents::CanvasPressed); }

}  // namespace Game
