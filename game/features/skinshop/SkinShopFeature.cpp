/*
 * Registers the hat shop's model, services, views and controllers in the feature's context, then
 * ties two popup controllers to their popup names. The views are looked up in the scene, so
 * BuildSkinShopViews must have made them before they are resolved. GameModel, IPopupsManager and
 * the settings that the constructors take are not bound here and have to come from elsewhere in
 * the context.
 */
#include "game/features/skinshop/SkinShopFeature.h"

#include "game/features/skinshop/CharacterHatsController.h"
#include "game/features/skinshop/EarnGemsButtonController.h"
#include "game/features/skinshop/EarnGemsButtonView.h"
#include "game/features/skinshop/HeroSkinController.h"
#include "game/features/skinshop/SkinShopButtonController.h"
#include "game/features/skinshop/SkinShopButtonView.h"
#include "game/features/skinshop/SkinShopEconomyService.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinShopPopupController.h"
#include "game/features/skinshop/SkinShopPopupView.h"
#include "game/features/skinshop/SkinShopService.h"
#include "game/features/skinshop/SkinShopStateController.h"
#include "game/features/skinshop/SkinUnlockOfferController.h"
#include "game/features/skinshop/SkinUnlockPopupController.h"
#include "game/features/skinshop/SkinUnlockPopupView.h"

namespace Game {

void SkinShopFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<SkinShopModel>();
    context.Bind<SkinShopService>();
    // Bound through its interface: users ask for ISkinShopEconomyService and never name the class.
    context.Bind<ISkinShopEconomyService, SkinShopEconomyService>();
    context.BindFromHierarchy<EarnGemsButtonView>();
    context.BindFromHierarchy<SkinShopButtonView>();
    context.BindFromHierarchy<SkinShopPopupView>();
    context.BindController<EarnGemsButtonController>();
    context.BindController<HeroSkinController>();
    context.BindController<SkinShopButtonController>();
    context.BindController<SkinShopPopupController>().NonLazy();
    context.BindController<SkinShopStateController>();
    // The characters' pictures wear the hat too.
    context.BindListFromHierarchy<WornHatView>();
    context.BindController<CharacterHatsController>();
    // SkinShopButtonController shows the shop by this same constant, so the name registered and
    // the name requested cannot drift apart.
    RegisterPopup<SkinShopPopupController>(SkinShopPopupController::kPopup);
    // The unlock popup presents the hats that SkinUnlockOfferController gives.
    context.BindFromHierarchy<SkinUnlockPopupView>();
    // Bound apart from the popup's view because it sits on the hat's stage in the scene, outside
    // the popup's own objects.
    context.BindFromHierarchy<SkinPopupSceneView>();
    context.BindController<SkinUnlockOfferController>();
    context.BindController<SkinUnlockPopupController>().NonLazy();
    RegisterPopup<SkinUnlockPopupController>(SkinUnlockPopupController::kPopup);
}

}  // namespace Game
