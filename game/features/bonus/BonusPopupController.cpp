/*
 * Ends the bonus popup in one of two ways. A successful video records the loaded level as paid and
 * uncovers it, while a close click hides the popup and asks for the next level.
 */
#include "game/features/bonus/BonusPopupController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

BonusPopupController::BonusPopupController(BonusPopupView& view, GameModel& model, BonusPopupRunState& runState)
    : BasePopupController(view), _view(view), _model(model), _runState(runState) {
    _view.CloseClicked.AddListener({this, &BonusPopupController::OnCloseClicked});
}

void BonusPopupController::OnInitialized() {
    // The view must have its parts by now, because CtaButton() throws without a video button.
    _ctaButtonController =
        &CreateController<CtaButtonController>(Zelmo::Arguments{static_cast<ICtaButton&>(_view.CtaButton()), RewardedVideoTrigger::Bonus});
    _ctaButtonController->Success.AddListener({this, &BonusPopupController::OnCtaSuccess});
}

void BonusPopupController::OnPopupShown() { _view.PlayShowAnimation(); }

void BonusPopupController::OnCtaSuccess() {
    // Paid for: the level is played, and a reload of it in this run does not ask again.
    _runState.MarkPaid(_model.LevelNumber());
    // Only the hiding depends on the popup being shown; the payment above is recorded either way.
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

void BonusPopupController::OnCloseClicked() {
    // Without this check, a click on a popup that is not shown would still send Next and skip a
    // level.
    if (!IsPopupShown()) return;
    HidePopup(_view.HideRoutine());
    DispatchEvent(LevelEvents::Next);
}

}  // namespace Game
