/*
 * Registers the parts of the daily gifts with the context, then ties the popup's controller to the
 * name under which it is opened.
 */
#include "game/features/dailygifts/DailyGiftsFeature.h"

#include "game/features/dailygifts/DailyGiftsController.h"
#include "game/features/dailygifts/DailyGiftsDebugController.h"
#include "game/features/dailygifts/DailyGiftsPopupController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"

namespace Game {

void DailyGiftsFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<DailyGiftsModel>();
    context.Bind<DailyGiftsService>();
    context.Bind<DailyGiftsEconomyProvider>();
    context.Bind<DailyGiftsMonsterProvider>();
    context.Bind<DailyGiftsSkinProvider>();
    context.BindFromHierarchy<DailyGiftsPopupView>();
    context.BindController<DailyGiftsController>();
    context.BindController<DailyGiftsPopupController>().NonLazy();
    // The settings' debug mode alone cannot bring the debug keys into other builds, as their
    // controller is not bound there.
    if (App::IsDevVersion()) context.BindController<DailyGiftsDebugController>();
    // The name must stay the constant that the controllers pass to ShowPopup.
    RegisterPopup<DailyGiftsPopupController>(std::string(PopupType::DailyGifts));
}

}  // namespace Game
