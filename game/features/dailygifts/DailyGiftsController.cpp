/*
 * Decides on each level load whether a new gift day has begun, comparing the last visit in the
 * model with today. The saved chain is loaded at initialisation, so that comparison rests on it.
 */
#include "game/features/dailygifts/DailyGiftsController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"

#include <string>

namespace Game {

DailyGiftsController::DailyGiftsController(DailyGiftsModel& model, DailyGiftsSettings& settings, PlayerStateData& player,
                                           Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _player(player), _popups(popups) {
    AddListener(LevelEvents::Loaded, {this, &DailyGiftsController::TryShowPopup});
}

void DailyGiftsController::OnInitialized() {
    if (App::IsProgressAvailable()) _model.LoadState();
}

bool DailyGiftsController::IsAvailable() const {
    // Below this level TryShowPopup leaves before touching the model, so neither the chain nor the
    // last visit moves.
    if (_player.LevelNumber() < _settings.AvailableFromLevel) return false;
    return App::IsReleaseVersion() || !App::IsEditor() || _settings.IsAvailableInEditor;
}

void DailyGiftsController::TryShowPopup() {
    if (!IsAvailable()) return;
    const int delta = _model.GetDaysSinceLastVisit();
    if (delta == 1 || _model.IsFirstTime()) {
        _model.IncreaseDaysChain();
        // With the visit moved to now, further level loads on the same day find a delta of 0 and
        // open nothing.
        _model.UpdateLastVisitDate();
        _popups.ShowPopup(std::string(PopupType::DailyGifts));
        return;
    }
    if (delta == 0) return;
    // A delta of 3 or -1 ends here; coming back the next day gives 1, and the chain goes on from
    // where it stood.
    _model.UpdateLastVisitDate();
    _model.SaveState();
}

}  // namespace Game
