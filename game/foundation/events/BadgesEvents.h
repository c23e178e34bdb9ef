#pragma once
// Events of the badges shown between levels.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(BadgesEvents::UnlockStart, {this, &SomeController::OnUnlockStart});
//     DispatchEvent(BadgesEvents::UnlockStart);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct BadgesEvents {
    static inline const Zelmo::ZelmoEvent<> UnlockStart;
    static inline const Zelmo::ZelmoEvent<> UnlockComplete;
    static inline const Zelmo::ZelmoEvent<> Shown;
};

}  // namespace Game
