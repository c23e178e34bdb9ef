/*
 * Switches the feature on by its setting and then fills the context: scene views first, then the
 * service, model and providers, then the controllers that work with them, and last the link from
 * the popup's name to its controller.
 */
#include "game/features/words/WordsFeature.h"

#include "game/features/words/WordsButtonController.h"
#include "game/features/words/WordsDebugController.h"
#include "game/features/words/WordsLettersController.h"
#include "game/features/words/WordsPopupController.h"
#include "game/features/words/WordsPreviewController.h"
#include "game/features/words/WordsTimerController.h"
#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"

#include <string>

namespace Game {

// The player's level plays no part here. Below AvailableFromLevel the feature is bound all the
// same, and the letters controller holds the letters back.
bool WordsFeature::IsAvailable() { return Context().GetInstance<WordsSettings>().IsEnabled; }

void WordsFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.BindFromHierarchy<WordsButtonView>();
    context.BindFromHierarchy<WordsPreviewRootView>();
    context.BindFromHierarchy<WordsPopupView>();
    context.Bind<WordsService>();
    context.Bind<WordsModel>();
    context.Bind<WordsEconomyProvider>();
    context.Bind<WordsSkinProvider>();
    context.BindController<WordsLettersController>();
    context.BindController<WordsButtonController>();
    context.BindController<WordsPreviewController>();
    context.BindController<WordsTimerController>();
    context.BindController<WordsPopupController>().NonLazy();
    // Even when bound, this controller does nothing until the settings' debug mode is on.
    if (App::IsDevVersion()) context.BindController<WordsDebugController>();
    RegisterPopup<WordsPopupController>(std::string(PopupType::Words));
}

}  // namespace Game
