#pragma once
// Events of the chest room opened with keys.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(ChestRoomEvents::ChestOpened, {this, &SomeController::OnChestOpened});
//     DispatchEvent(ChestRoomEvents::ChestOpened);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct ChestRoomEvents {
    static inline const Zelmo::ZelmoEvent<> Enter;
    static inline const Zelmo::ZelmoEvent<> Exit;
    static inline const Zelmo::ZelmoEvent<> ChestOpened;
    static inline const Zelmo::ZelmoEvent<> BestPrizeCollected;
    static inline const Zelmo::ZelmoEvent<> RegularPrizeCollected;
    static inline const Zelmo::ZelmoEvent<> MoreKeysReceived;
    static inline const Zelmo::ZelmoEvent<> PrizeMultiplied;
};

}  // namespace Game
