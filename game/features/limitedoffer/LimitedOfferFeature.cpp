/*
 * Registers the offer's objects in the context, with the service reachable both by its own type
 * and through its interface. Both lead to the same instance, so they share its state.
 */
#include "game/features/limitedoffer/LimitedOfferFeature.h"

#include "game/features/limitedoffer/LimitedOfferController.h"
#include "game/features/limitedoffer/LimitedOfferPopupController.h"
#include "game/foundation/datatypes/PopupType.h"

namespace Game {

void LimitedOfferFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<LimitedOfferService>();
    Zelmo::ContextBase* self = &context;
    context.Container().Bind<ILimitedOfferService>(std::function<std::shared_ptr<ILimitedOfferService>()>([self] {
        // The empty owner makes a shared_ptr that points at the context's service without owning
        // it: releasing the last copy deletes nothing, and the pointer is good only while the
        // context keeps the instance.
        return std::shared_ptr<ILimitedOfferService>(std::shared_ptr<void>(), &self->GetInstance<LimitedOfferService>());
    }));
    context.Bind<LimitedOfferSkinProvider>();
    context.Bind<LimitedOfferMonsterProvider>();
    context.BindFromHierarchy<LimitedOfferPopupView>();
    context.BindController<LimitedOfferController>();
    context.BindController<LimitedOfferPopupController>().NonLazy();
    RegisterPopup<LimitedOfferPopupController>(std::string(PopupType::LimitedOffer));
}

}  // namespace Game
