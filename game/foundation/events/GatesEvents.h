#pragma once
// Events of the gates on the track.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(GatesEvents::EvoGateCharged, {this, &SomeController::OnEvoGateCharged});
//     DispatchEvent(GatesEvents::EvoGateCharged);
#include "framework/core/ZelmoEvent.h"

namespace Game {

class ChargeableGate;

struct GatesEvents {
    static inline const Zelmo::ZelmoEvent<> EvoGateCharged;
    static inline const Zelmo::ZelmoEvent<> EvoGatePassed;
    static inline const Zelmo::ZelmoEvent<ChargeableGate*> GateTriggered;
    static inline const Zelmo::ZelmoEvent<> HealGatePassed;
};

}  // namespace Game
