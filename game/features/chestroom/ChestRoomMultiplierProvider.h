#pragma once
// The factor of the chest room's gem prizes: the reward multiplier of the player's power level.
#include "game/foundation/services/MultiplierService.h"

namespace Game {

class ChestRoomMultiplierProvider {
public:
    explicit ChestRoomMultiplierProvider(MultiplierService& multipliers) : _multipliers(multipliers) {}
    float GetMultiplier() const { return _multipliers.GetMaxTargetMultiplier(); }

private:
    MultiplierService& _multipliers;
};

}  // namespace Game
