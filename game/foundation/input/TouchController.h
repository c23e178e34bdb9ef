#pragma once
// Turns the first touch on the screen into TouchEvents, once a frame, so gameplay never reads input itself.
// A second finger is ignored. Phases: began -> TouchBegan, moved -> TouchMoved (with this frame's change),
// ended -> TouchEnded; a touch that holds still dispatches nothing. Positions are screen pixels, origin at
// the bottom left, z = 0.
//
// The engine reports the mouse as touch 0. In the editor, where the root context binds the MouseController
// too, this controller leaves the mouse to it, so one press is never heard twice.
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/core/App.h"

namespace Game {

class TouchController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    explicit TouchController(qv::Input& input) : _input(input), _skipMouse(App::IsEditor()) {}
    void Update(float deltaTime) override;
    /// Whether the mouse is left to the MouseController; by default in the editor.
    void SetMouseHandledElsewhere(bool elsewhere) { _skipMouse = elsewhere; }

private:
    qv::Input& _input;
    bool _skipMouse;
};

}  // namespace Game
