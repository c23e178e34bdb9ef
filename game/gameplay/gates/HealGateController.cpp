/*
 * Walks the shared gate list when a level loads, listens to each gate's Passed signal and forwards
 * it as one application event. Handles to those gates are kept, so the clear removes exactly the
 * subscriptions the load made.
 */
#include "game/gameplay/gates/HealGateController.h"

#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

HealGateController::HealGateController(Zelmo::ViewList<HealGateView>& gates) : _gates(gates) {
    AddListener(LevelEvents::Loaded, {this, &HealGateController::Subscribe});
    AddListener(LevelEvents::Clear, {this, &HealGateController::Unsubscribe});
}

void HealGateController::Subscribe() {
    // Dropping earlier subscriptions first keeps two loads in a row from listening to one gate
    // twice.
    Unsubscribe();
    for (HealGateView* gate : _gates)
        if (gate) {
            gate->Passed.AddListener({this, &HealGateController::OnGatePassed});
            _subscribed.emplace_back(gate);
        }
}

void HealGateController::Unsubscribe() {
    for (auto& handle : _subscribed)
        if (HealGateView* gate = handle.Get()) gate->Passed.RemoveListener({this, &HealGateController::OnGatePassed});
    _subscribed.clear();
}

void HealGateController::OnGatePassed() { DispatchEvent(GatesEvents::HealGatePassed); }

}  // namespace Game
