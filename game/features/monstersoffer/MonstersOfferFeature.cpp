/*
 * Binds the offer's view, trigger and popup controller, and registers the popup with the
 * framework.
 */
#include "game/features/monstersoffer/MonstersOfferFeature.h"

#include "game/features/monstersoffer/MonstersOfferController.h"
#include "game/features/monstersoffer/MonstersOfferPopupController.h"
#include "game/foundation/datatypes/PopupType.h"

namespace Game {

void MonstersOfferFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.BindFromHierarchy<MonstersOfferPopupView>();
    context.BindController<MonstersOfferController>();
    context.BindController<MonstersOfferPopupController>().NonLazy();
    // The name must be the one MonstersOfferController passes to ShowPopup, or the request would
    // not reach this controller.
    RegisterPopup<MonstersOfferPopupController>(std::string(PopupType::MonstersOffer));
}

}  // namespace Game
