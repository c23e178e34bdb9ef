/*
 * Drives the heads-up button purely from events: level and popup events lead to Show or Hide, and
 * mission events lead to UpdateCounter. The count is read from the model each time and never kept
 * here, so a missed refresh is corrected by the next event. The constructor wires the listeners
 * but shows nothing itself.
 */
#include "game/features/missions/MissionsButtonController.h"

#include "game/features/missions/MissionsPopupController.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MissionsEvents.h"

namespace Game {

MissionsButtonController::MissionsButtonController(MissionsButtonView& view, MissionsModel& model,
                                                   PlayerStateData& playerState, Zelmo::IPopupsManager& popupsManager,
                                                   MissionsService& service)
    : _view(view), _model(model), _playerState(playerState), _popupsManager(popupsManager), _service(service) {
    AddListener(LevelEvents::Loaded, {this, &MissionsButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &MissionsButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &MissionsButtonController::Show});
    AddListener(LevelEvents::Started, {this, &MissionsButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &MissionsButtonController::Hide});
    AddListener(MissionsEvents::Claim, {this, &MissionsButtonController::UpdateCounter});
    AddListener(MissionsEvents::Completed, {this, &MissionsButtonController::UpdateCounter});
    // Loaded state can already hold completed missions, so the badge is refreshed here too,
    // without waiting for a claim or a completion.
    AddListener(MissionsEvents::StateLoaded, {this, &MissionsButtonController::UpdateCounter});
    _view.Clicked.AddListener({this, &MissionsButtonController::OnButtonClicked});
}

bool MissionsButtonController::IsAvailable() const { return _service.IsActive() && _playerState.IsEnabledUI; }

// Show can also hide: if the service is inactive or the interface is disabled, it passes false.
// Availability is judged at this moment, so a later change takes effect at the next Show.
void MissionsButtonController::Show() {
    _view.SetVisibility(IsAvailable());
    UpdateCounter();
}

void MissionsButtonController::Hide() {
    _view.PlayHideAnimation();
    UpdateCounter();
}

void MissionsButtonController::UpdateCounter() { _view.SetCounter(_model.GetCompletedActiveMissionsCount()); }

void MissionsButtonController::OnButtonClicked() { _popupsManager.ShowPopup(MissionsPopupController::kPopup); }

}  // namespace Game
