#include "game/features/dailygifts/DailyGiftsDebugController.h"

#include "game/foundation/datatypes/PopupType.h"

#include <string>

namespace Game {

void DailyGiftsDebugController::Update(float) {
    // A player typing a name into a text field is not pressing debug keys.
    if (!_settings.IsDebugMode || _input.WantsTextInput()) return;
    bool changed = false;
    if (_input.KeyPressed("G")) {
        _model.IncreaseDaysChain();
        changed = true;
    }
    if (_input.KeyPressed("L")) {
        _model.SetLastDay();
        changed = true;
    }
    if (changed && _popups.IsEmpty()) _popups.ShowPopup(std::string(PopupType::DailyGifts));
}

}  // namespace Game
