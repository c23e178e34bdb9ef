/*
 * Works once a frame from two remembered flags: pressing or releasing a modifier sets or clears
 * its flag, and a press of W acts on the flag that is set, command or control winning when both
 * are. Either way the service counts the letter before the level event goes out, so listeners of
 * that event find it counted.
 */
#include "game/features/words/WordsDebugController.h"

#include "game/foundation/datatypes/PayloadData.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <string>

namespace Game {

void WordsDebugController::Update(float) {
    // A player typing a name into a text field is not pressing debug keys.
    if (!_settings.IsDebugMode || _input.WantsTextInput()) return;
    if (_input.KeyPressed("Left GUI") || _input.KeyPressed("Left Ctrl"))
        _cmdPressed = true;
    else if (_input.KeyPressed("Left Alt") || _input.KeyPressed("Right Alt"))
        _altPressed = true;
    if (_input.KeyReleased("Left GUI") || _input.KeyReleased("Left Ctrl"))
        _cmdPressed = false;
    else if (_input.KeyReleased("Left Alt") || _input.KeyReleased("Right Alt"))
        _altPressed = false;
    // The flags are settled above this test, so a modifier and W pressed in the same frame already
    // act together.
    if (!_input.KeyPressed("W")) return;
    if (_cmdPressed) {
        DispatchEvent(GameEvents::CharacterPopupOpened);
        _service.IncreaseLettersCounter();
        _popups.ShowPopup(std::string(PopupType::Win),
                          WinPopupData{_model.LevelNumber(), _model.LevelType, 2, 128, _model.IsAdsAvailable()});
        DispatchEvent(LevelEvents::Completed);
    } else if (_altPressed) {
        _service.IncreaseLettersCounter();
        DispatchEvent(LevelEvents::Next);
    }
}

}  // namespace Game
