#include "game/ui/popups/RevivePopupController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

RevivePopupController::RevivePopupController(RevivePopupView& view, GameModel& model)
    : BasePopupController(view), _view(view), _model(model) {
    _view.CancelClicked.AddListener({this, &RevivePopupController::OnCancelClicked});
}

void RevivePopupController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.CtaButton()), RewardedVideoTrigger::ReviveOnTrack});
    _ctaButtonController->Success.AddListener({this, &RevivePopupController::OnVideoSuccess});
}

void RevivePopupController::OnPopupShown() {
    const bool inBattle = _model.LevelState == LevelState::FailedInBattle;
    // Before the view shows: the button's impression goes out with the trigger of this showing.
    _ctaButtonController->SetTrigger(inBattle ? RewardedVideoTrigger::ReviveInBattle : RewardedVideoTrigger::ReviveOnTrack);
    StartRoutine(_view.ShowRoutine());
    const std::string_view caption = !inBattle ? ReviveText : _model.LevelType == LevelType::Boss ? KillBossText : BeatThemText;
    _view.SetButtonText(std::string(caption));
}

void RevivePopupController::OnVideoSuccess() {
    // A video that pays out after the player declined, or after a restart cleared the popup, revives nothing.
    if (!IsPopupShown()) return;
    HidePopup();
    DispatchEvent(LevelEvents::Revive);
}

void RevivePopupController::OnCancelClicked() {
    if (!IsPopupShown()) return;
    HidePopup();
    DispatchEvent(LevelEvents::Restart);
}

}  // namespace Game
