/*
 * Maps game events to the badges button's visibility and its click to the "Badges" popup. No state
 * is kept here: the unlocked count is read from the player data at each Show.
 */
#include "game/features/badges/BadgesButtonController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

BadgesButtonController::BadgesButtonController(BadgesButtonView& view, PlayerStateData& player,
                                               Zelmo::IPopupsManager& popups)
    : _view(view), _player(player), _popups(popups) {
    // Show can also hide: with a count of 0 it sets the visibility to false.
    AddListener(LevelEvents::Restart, {this, &BadgesButtonController::Show});
    AddListener(LevelEvents::Loaded, {this, &BadgesButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &BadgesButtonController::Show});
    // BadgesController raises the count before it requests the unlock popup, so the first badge
    // already counts when this event brings the button up.
    AddListener(BadgesEvents::UnlockComplete, {this, &BadgesButtonController::Show});
    AddListener(LevelEvents::Started, {this, &BadgesButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &BadgesButtonController::Hide});
    _view.Clicked.AddListener({this, &BadgesButtonController::OnButtonClicked});
}

void BadgesButtonController::OnButtonClicked() { _popups.ShowPopup(std::string(PopupType::Badges)); }

}  // namespace Game
