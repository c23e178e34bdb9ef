#pragma once
// Events of the teased hat on the track.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(SkinTeasingEvents::SkinCollected, {this, &SomeController::OnSkinCollected});
#include "framework/core/ZelmoEvent.h"

namespace Game {

class SkinData;

struct SkinTeasingEvents {
    /// The hat the hero picked up.
    static inline const Zelmo::ZelmoEvent<const SkinData*> SkinCollected;
};

}  // namespace Game
