#pragma once
// Events of the missions. None crosses contexts.
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct MissionsEvents {
    /// The best prize was a hat, and it has been claimed.
    static inline const Zelmo::ZelmoEvent<> SkinTaken;
};

}  // namespace Game
