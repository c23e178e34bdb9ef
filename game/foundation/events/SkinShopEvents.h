#pragma once
// Events of the hat shop. None crosses contexts.
#include "framework/core/ZelmoEvent.h"

#include <string>

namespace Game {

struct SkinShopEvents {
    /// A hat was chosen: its sprite's asset name, or "Default" and the skin type's name for the plain look.
    static inline const Zelmo::ZelmoEvent<std::string> SkinChosen;
};

}  // namespace Game
