/*
 * Binds the offer's model and providers, its view found in the hierarchy, and the two controllers
 * that use them.
 */
#include "game/features/onetimeoffer/OneTimeOfferFeature.h"

#include "game/features/onetimeoffer/OneTimeOfferController.h"
#include "game/features/onetimeoffer/OneTimeOfferPopupController.h"
#include "game/foundation/datatypes/PopupType.h"

namespace Game {

void OneTimeOfferFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<OneTimeOfferModel>();
    context.Bind<OneTimeOfferSkinProvider>();
    context.Bind<OneTimeOfferStateProvider>();
    context.BindFromHierarchy<OneTimeOfferPopupView>();
    context.BindController<OneTimeOfferController>();
    context.BindController<OneTimeOfferPopupController>().NonLazy();
    // The name must match the one OneTimeOfferController passes to ShowPopup, since that string is
    // what ties the request to this controller.
    RegisterPopup<OneTimeOfferPopupController>(std::string(PopupType::OneTimeOffer));
}

}  // namespace Game
