#include "game/features/skinshop/SkinShopFeature.h"

#include "game/features/skinshop/HeroSkinController.h"
#include "game/features/skinshop/SkinShopEconomyService.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinShopService.h"
#include "game/features/skinshop/SkinShopStateController.h"

namespace Game {

void SkinShopFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<SkinShopModel>();
    context.Bind<SkinShopService>();
    context.Bind<ISkinShopEconomyService, SkinShopEconomyService>();
    context.BindController<HeroSkinController>();
    context.BindController<SkinShopStateController>();
}

}  // namespace Game
