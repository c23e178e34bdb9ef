/*
 * Wraps each gate list by reference for a controller of its own, so the lists must outlive the
 * controllers, which read them at every level load.
 */
#include "game/gameplay/gates/ChargeableGatesRootController.h"

#include "game/gameplay/gates/ChargeableGatesController.h"

namespace Game {

void ChargeableGatesRootController::OnInitialized() {
    using Zelmo::Arguments;
    CreateController<ChargeableGatesController>(Arguments{ChargeableGatesList::Of(_monsterGates)});
    CreateController<ChargeableGatesController>(Arguments{ChargeableGatesList::Of(_evoGates)});
    CreateController<ChargeableGatesController>(Arguments{ChargeableGatesList::Of(_chestGates)});
}

}  // namespace Game
