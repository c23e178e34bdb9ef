/*
 * Decides at each level load whether the bonus popup covers the level. The order of the checks
 * matters: other level types leave first, so they never use up the free first bonus level.
 */
#include "game/features/bonus/BonusPopupTriggerController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

BonusPopupTriggerController::BonusPopupTriggerController(Zelmo::IPopupsManager& popups, GameModel& model,
                                                         qv::PreferencesStore& store, BonusPopupRunState& runState)
    : _popups(popups), _model(model), _store(store), _runState(runState) {
    AddListener(LevelEvents::Loaded, {this, &BonusPopupTriggerController::OnLevelLoaded});
}

void BonusPopupTriggerController::OnLevelLoaded() {
    if (_model.LevelType != LevelType::Bonus) return;
    if (!_store.HasKey(NotFirstTimeKey)) {
        // Written on loading, not on finishing: from here on, a bonus level opens the popup unless
        // it was paid in this run.
        _store.SetInt(NotFirstTimeKey, 1);
        _store.Save();
        return;
    }
    if (_runState.IsPaid(_model.LevelNumber())) return;
    _popups.ShowPopup(std::string(PopupType::Bonus));
}

}  // namespace Game
