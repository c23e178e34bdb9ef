#pragma once
// Events of the bonus level's chest and of chest gates.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(BonusEvents::ChestActivated, {this, &SomeController::OnChestActivated});
//     DispatchEvent(BonusEvents::ChestActivated);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct BonusEvents {
    static inline const Zelmo::ZelmoEvent<> ChestActivated;
    static inline const Zelmo::ZelmoEvent<> ChestReached;
    static inline const Zelmo::ZelmoEvent<> ChestOpened;
};

}  // namespace Game
