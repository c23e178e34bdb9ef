#pragma once
// Shows the start tap whenever a level waits to be started, and turns its press into GameEvents::CanvasPressed.
// The game loop decides whether the press starts the level (only while the hero is idle); this controller
// checks nothing.
#include "framework/core/Controller.h"
#include "game/ui/popups/CanvasView.h"

namespace Game {

class CanvasController : public Zelmo::Controller {
public:
    explicit CanvasController(CanvasView& view);

private:
    void ShowButton() { _view.ShowButton(); }
    void HideButton() { _view.HideButton(); }
    void OnPressed();

    CanvasView& _view;
};

}  // namespace Game
