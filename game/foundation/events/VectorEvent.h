#pragma once
// A named event over a world-space vector. It adds nothing to its base; catalogues may declare their
// vector events with it to say what the payload is at a glance.
//
//     static inline const Game::VectorEvent Aimed;
//     DispatchEvent(Aimed, qv::Vec3{0, 1, 0});
#include "engine/math/Math.h"
#include "framework/core/ZelmoEvent.h"

namespace Game {

class VectorEvent : public Zelmo::ZelmoEvent<qv::Vec3> {};

}  // namespace Game
