/*
 * Runs the squad upgrade offered before a fight. Each showing sets the evolve button's mode and
 * whether it can be pressed; a press goes through the CtaButtonController, whose Success leads to
 * OnEvolve. The squad is not changed here: the controller dispatches events and asks the model
 * whether another upgrade is possible.
 */
#include "game/ui/popups/MonstersUpgradePopupController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/MonsterEvents.h"

namespace Game {

MonstersUpgradePopupController::MonstersUpgradePopupController(MonstersUpgradePopupView& view, GameModel& model)
    : BasePopupController(view), _view(view), _model(model) {
    _view.FightClicked.AddListener({this, &MonstersUpgradePopupController::OnFightClicked});
}

void MonstersUpgradePopupController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.EvolveButton()), RewardedVideoTrigger::UpgradeBeforeBattle});
    _ctaButtonController->Success.AddListener({this, &MonstersUpgradePopupController::OnEvolve});
}

void MonstersUpgradePopupController::OnPopupShown() {
    _view.SetFreeMode(_model.LevelNumber() == 0 && _isFirstTime);
    _view.PlayShowAnimation();
    _view.SetEvolveEnabled(_model.IsSquadCanBeUpgraded());
    DispatchEvent(MonsterEvents::UpgradeStart);
}

void MonstersUpgradePopupController::OnEvolve() {
    // A video that pays out once the fight has begun, or after a restart, grows nothing.
    if (!IsPopupShown()) return;
    if (_model.LevelNumber() == 0 && _isFirstTime) {
        _isFirstTime = false;
        // The view keeps its free mode until the next showing, so the button is turned off even if
        // the squad could still grow; left on, it would give further evolves without a video.
        _view.SetEvolveEnabled(false);
        Upgrade();
        return;
    }
    Upgrade();
    _view.SetEvolveEnabled(_model.IsSquadCanBeUpgraded());
}

void MonstersUpgradePopupController::Upgrade() {
    DispatchEvent(MonsterEvents::Upgrade);
    DispatchEvent(GameEvents::EvolveButtonPressed);
}

void MonstersUpgradePopupController::OnFightClicked() {
    if (!IsPopupShown()) return;
    HidePopup(_view.HideRoutine());
    DispatchEvent(MonsterEvents::UpgradeCompleted);
}

}  // namespace Game
