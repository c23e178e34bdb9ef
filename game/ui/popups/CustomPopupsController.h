#pragma once
// Popup plumbing of the game: a level restart closes every queued and open popup at once, and the character
// popups ("CharactersIntro", "SkinShop", "Characters") make the heads-up display step aside while open.
// A popup closed by the restart's clear sends no close event, so no CharacterPopupClosed follows it.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"

#include <string>

namespace Game {

class CustomPopupsController : public Zelmo::Controller {
public:
    explicit CustomPopupsController(Zelmo::IPopupsManager& popupsManager);

    static bool IsCharacterPopup(const std::string& name);

private:
    void OnRestart() { _popupsManager.Clear(); }
    void OnPopupShow(const std::string& name);
    void OnPopupHide(const std::string& name);

    Zelmo::IPopupsManager& _popupsManager;
};

}  // namespace Game
