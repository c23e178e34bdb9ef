#pragma once
// The mouse as a touch, in the editor: a left press dispatches TouchBegan, a release TouchEnded, and every
// frame the button is held (the press's frame included, with a zero change) TouchMoved, so a held but still
// mouse steers like a resting finger. Positions are screen pixels, origin at the bottom left.
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"

namespace Game {

class MouseController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    explicit MouseController(qv::Input& input) : _input(input) {}
    void Update(float deltaTime) override;

private:
    qv::Input& _input;
    bool isMouseDown = false;
    qv::Vec3 lastMousePosition{0};
};

}  // namespace Game
