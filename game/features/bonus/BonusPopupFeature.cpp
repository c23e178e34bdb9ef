/*
 * Registers the bonus popup's parts with the context when the settings allow it. The run state
 * links the two controllers: the popup's marks a level as paid, and the trigger's reads that mark
 * before it shows the popup.
 */
#include "game/features/bonus/BonusPopupFeature.h"

#include "game/features/bonus/BonusPopupController.h"
#include "game/features/bonus/BonusPopupTriggerController.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/settings/BonusPopupSettings.h"

namespace Game {

bool BonusPopupFeature::IsAvailable() { return Context().GetInstance<BonusPopupSettings>().IsAvailable; }

void BonusPopupFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<BonusPopupRunState>();
    context.BindController<BonusPopupTriggerController>();
    context.BindController<BonusPopupController>().NonLazy();
    context.BindFromHierarchy<BonusPopupView>();
    // The trigger controller shows the popup by this same name, so the two must stay equal.
    RegisterPopup<BonusPopupController>(std::string(PopupType::Bonus));
}

}  // namespace Game
