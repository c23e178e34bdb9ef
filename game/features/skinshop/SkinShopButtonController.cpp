/*
 * Drives the heads-up button by events and holds no state of its own. Level load, restart, a
 * closed character popup and a loaded catalogue lead to Show, which asks the models again whether
 * the button may appear; a level start and an opened character popup lead to Hide. A click opens
 * the popup registered under SkinShopPopupController::kPopup.
 */
#include "game/features/skinshop/SkinShopButtonController.h"

#include "engine/scene/GameObject.h"
#include "game/features/skinshop/SkinShopPopupController.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

SkinShopButtonController::SkinShopButtonController(GameModel& gameModel, SkinShopButtonView& view, SkinShopModel& model,
                                                   Zelmo::IPopupsManager& popups)
    : _gameModel(gameModel), _view(view), _model(model), _popups(popups) {
    _view.Owner().SetActive(false);
    AddListener(LevelEvents::Loaded, {this, &SkinShopButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &SkinShopButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &SkinShopButtonController::Show});
    AddListener(SkinShopEvents::SkinShopLoaded, {this, &SkinShopButtonController::Show});
    AddListener(LevelEvents::Started, {this, &SkinShopButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &SkinShopButtonController::Hide});
    // An unlock refreshes only the badge. If the button was unavailable until then, it appears at
    // the next event that runs Show.
    AddListener(SkinShopEvents::SkinUnlocked, {this, &SkinShopButtonController::UpdateCounter});
    _view.Clicked.AddListener({this, &SkinShopButtonController::OnClicked});
}

bool SkinShopButtonController::IsAvailable() const {
    return _gameModel.IsEnabledUI && _gameModel.LevelNumber() > 0 && _model.HasNotLockedSkins(SkinType::Hat);
}

// Also takes the button away: when IsAvailable is false, the same call passes false to
// SetVisibility.
void SkinShopButtonController::Show() {
    _view.SetVisibility(IsAvailable());
    _view.SetInteractable(true);
    UpdateCounter();
}

void SkinShopButtonController::Hide() { _view.PlayHideAnimation(); }

void SkinShopButtonController::UpdateCounter() { _view.SetCounter(_model.GetTotalUnlockedSkins()); }

void SkinShopButtonController::OnClicked() {
    if (_view.IsInteractable()) _popups.ShowPopup(SkinShopPopupController::kPopup);
}

// Switches the object off at once, whereas Hide plays an animation.
void SkinShopButtonController::OnDisabled() { _view.Owner().SetActive(false); }

}  // namespace Game
