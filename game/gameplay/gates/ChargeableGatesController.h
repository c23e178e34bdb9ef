#pragma once
// Relays the hero standing in a gate of one kind to the throwing (GatesEvents::GateTriggered, every physics
// step), pulses the counter at each landed throw and shrinks a hidable counter away once the gate is charged.
//
// Lifetime: each gate has exactly one subscription from LevelEvents::Loaded to LevelEvents::Clear, whatever
// pooled object it is. Load and restart put every counter back to the capacity at full size. The counter's
// tweens run on the gate's object, so they end with it.
#include "framework/core/Controller.h"
#include "game/foundation/settings/ChargeableGatesSettings.h"
#include "game/gameplay/gates/ChargeableGatesList.h"

#include <vector>

namespace Game {

class ChargeableGatesController : public Zelmo::Controller {
public:
    ChargeableGatesController(ChargeableGatesList list, const ChargeableGatesSettings& settings);

private:
    void OnLevelLoaded();
    void OnLevelClear();
    void Reset();
    void OnGateTriggered(ChargeableGate* gate);
    void OnGateCounterChanged(ChargeableGate* gate);
    void OnGateCharged(ChargeableGate* gate);

    ChargeableGatesList _list;
    const ChargeableGatesSettings& _settings;
    std::vector<qv::Handle<ChargeableGate>> _gates;
};

}  // namespace Game
