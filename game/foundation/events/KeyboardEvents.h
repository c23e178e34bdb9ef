#pragma once
// Keys held in the editor, once a frame each.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(KeyboardEvents::LeftKeyPressed, {this, &SomeController::OnLeftKeyPressed});
//     DispatchEvent(KeyboardEvents::LeftKeyPressed);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct KeyboardEvents {
    static inline const Zelmo::ZelmoEvent<> LeftKeyPressed;
    static inline const Zelmo::ZelmoEvent<> RightKeyPressed;
    static inline const Zelmo::ZelmoEvent<> UpKeyPressed;
    static inline const Zelmo::ZelmoEvent<> DownKeyPressed;
};

}  // namespace Game
