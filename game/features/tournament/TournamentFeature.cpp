/*
 * Switches the tournament on by its settings and binds its parts to the context: first the model
 * and services, then the views, then the controllers that use them.
 */
#include "game/features/tournament/TournamentFeature.h"

#include "game/features/tournament/TournamentButtonController.h"
#include "game/features/tournament/TournamentController.h"
#include "game/features/tournament/TournamentDebugController.h"
#include "game/features/tournament/TournamentPopupController.h"
#include "game/features/tournament/TournamentResultPopupController.h"
#include "game/features/tournament/TournamentTimerController.h"
#include "game/foundation/datatypes/PopupType.h"

#include <string>

namespace Game {

// Reads the settings from the context, so they must be bound before this is asked.
bool TournamentFeature::IsAvailable() { return Context().GetInstance<TournamentSettings>().IsEnabled; }

void TournamentFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    context.Bind<TournamentModel>();
    context.Bind<TournamentService>();
    context.Bind<TournamentEconomyProvider>();
    context.Bind<TournamentSkinProvider>();
    // These three are looked up in the scene, not made here, so they have to be built before the
    // feature is enabled.
    context.BindFromHierarchy<TournamentButtonView>();
    context.BindFromHierarchy<TournamentPopupView>();
    context.BindFromHierarchy<TournamentResultPopupView>();
    context.BindController<TournamentDebugController>();
    context.BindController<TournamentController>();
    context.BindController<TournamentTimerController>();
    context.BindController<TournamentButtonController>();
    context.BindController<TournamentPopupController>().NonLazy();
    context.BindController<TournamentResultPopupController>().NonLazy();
    // TournamentController opens the popups by these same PopupType names; a name registered
    // differently would not match its ShowPopup call.
    RegisterPopup<TournamentPopupController>(std::string(PopupType::Tournament));
    RegisterPopup<TournamentResultPopupController>(std::string(PopupType::TournamentResult));
}

}  // namespace Game
