#pragma once
// Events of the missions. None crosses contexts; none carries a payload.
//
//     AddListener(MissionsEvents::Completed, {this, &MissionsButtonController::UpdateCounter});
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct MissionsEvents {
    /// The best prize was a hat or a character, and it has been handed over.
    static inline const Zelmo::ZelmoEvent<> SkinTaken;
    /// A mission's gems have been claimed.
    static inline const Zelmo::ZelmoEvent<> Claim;
    /// A mission reached its goal.
    static inline const Zelmo::ZelmoEvent<> Completed;
    /// The missions were loaded and the board filled.
    static inline const Zelmo::ZelmoEvent<> StateLoaded;
};

}  // namespace Game
