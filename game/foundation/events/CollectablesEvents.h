#pragma once
// Events of pick-ups and throws.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(CollectablesEvents::Received, {this, &SomeController::OnReceived});
//     DispatchEvent(CollectablesEvents::Received, value);
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/datatypes/PayloadData.h"

namespace Game {

struct CollectablesEvents {
    static inline const Zelmo::ZelmoEvent<CollectableType> Received;
    static inline const Zelmo::ZelmoEvent<CollectableType> Thrown;
    static inline const Zelmo::ZelmoEvent<> EggCollected;
    static inline const Zelmo::ZelmoEvent<> KeyCollected;
    static inline const Zelmo::ZelmoEvent<> GemCollected;
    static inline const Zelmo::ZelmoEvent<> EggThrown;
    static inline const Zelmo::ZelmoEvent<CollectableClaimData> Claim;
};

}  // namespace Game
