/*
 * Creates the child controllers, each bound to one view list and the type it reports. The lists
 * are captured by reference, so they must outlive the children; their contents are read at level
 * load and may still be empty here.
 */
#include "game/gameplay/collectables/CollectablesRootController.h"

#include "game/gameplay/collectables/CollectablesController.h"

namespace Game {

void CollectablesRootController::OnInitialized() {
    using Zelmo::Arguments;
    // List and type must be paired by hand: every view converts to CollectableView, so a mismatch
    // would compile and report the wrong kind. The settings and road service are not passed here.
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_balls, CollectableType::Egg)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_gems, CollectableType::Gem)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_energies, CollectableType::Energy)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_keys, CollectableType::Key)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_upgraders, CollectableType::Upgrader)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_downgraders, CollectableType::Downgrader)});
    CreateController<CollectablesController>(Arguments{CollectablesList::Of(_healSpheres, CollectableType::HealSphere)});
}

}  // namespace Game
