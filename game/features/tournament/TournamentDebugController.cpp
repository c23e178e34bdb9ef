#include "game/features/tournament/TournamentDebugController.h"

#include "game/foundation/events/TournamentEvents.h"

namespace Game {

void TournamentDebugController::Update(float) {
    // A player typing a name into a text field is not pressing debug keys.
    if (!_settings.IsDebugMode || _input.WantsTextInput()) return;
    if (_input.KeyPressed("Q")) {
        if (_model.IsTournamentActive()) {
            _model.CompleteTournament();
            DispatchEvent(TournamentEvents::TournamentCompleted);
        } else {
            _model.StartTournament();
            DispatchEvent(TournamentEvents::TournamentStarted);
        }
    }
    if (_input.KeyPressed("Z")) DispatchEvent(TournamentEvents::DayChanged);
}

}  // namespace Game
