/*
 * Listens to the popup manager's show and hide events, picks out the character popups by name and
 * sends the matching game event; a level restart clears the manager instead.
 */
#include "game/ui/popups/CustomPopupsController.h"

#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

CustomPopupsController::CustomPopupsController(Zelmo::IPopupsManager& popupsManager) : _popupsManager(popupsManager) {
    AddListener(LevelEvents::Restart, {this, &CustomPopupsController::OnRestart});
    AddListener(Zelmo::PopupsEvents::Show, {this, &CustomPopupsController::OnPopupShow});
    AddListener(Zelmo::PopupsEvents::Hide, {this, &CustomPopupsController::OnPopupHide});
}

// Exact, case-sensitive match. Both handlers ask here, so a name added to the list gets its opened
// and closed events together.
bool CustomPopupsController::IsCharacterPopup(const std::string& name) {
    return name == "CharactersIntro" || name == "SkinShop" || name == "Characters";
}

void CustomPopupsController::OnPopupShow(const std::string& name) {
    if (IsCharacterPopup(name)) DispatchEvent(GameEvents::CharacterPopupOpened);
}

void CustomPopupsController::OnPopupHide(const std::string& name) {
    if (IsCharacterPopup(name)) DispatchEvent(GameEvents::CharacterPopupClosed);
}

}  // namespace Game
