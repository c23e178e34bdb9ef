#pragma once
// Touches and mouse presses, in screen pixels.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(TouchEvents::TouchBegan, {this, &SomeController::OnTouchBegan});
//     DispatchEvent(TouchEvents::TouchBegan, value);
#include "framework/core/ZelmoEvent.h"
#include "engine/math/Math.h"
#include "game/foundation/datatypes/PayloadData.h"

namespace Game {

struct TouchEvents {
    static inline const Zelmo::ZelmoEvent<qv::Vec3> TouchBegan;
    static inline const Zelmo::ZelmoEvent<qv::Vec3> TouchEnded;
    static inline const Zelmo::ZelmoEvent<TouchMoveData> TouchMoved;
};

}  // namespace Game
