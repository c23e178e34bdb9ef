/*
 * Keeps the level ribbon's text and visibility in step with level and popup events. Loading writes
 * the text and then shows it; the other events only show or hide, so the text from the last load
 * stays.
 */
#include "game/ui/hud/LevelNumberController.h"

#include "framework/formatters/CompositeFormat.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

LevelNumberController::LevelNumberController(LevelNumberView& view, GameModel& model, LocalizationService& localizationService)
    : _view(view), _model(model), _localizationService(localizationService) {
    AddListener(LevelEvents::Loaded, {this, &LevelNumberController::OnLoaded});
    AddListener(LevelEvents::Restart, {this, &LevelNumberController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &LevelNumberController::Show});
    AddListener(LevelEvents::Completed, {this, &LevelNumberController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &LevelNumberController::Hide});
}

void LevelNumberController::OnLoaded() {
    const std::string format = _localizationService.GetLocalizedText(std::string(LevelFormat));
    // Level numbers count from 0 in the model: 11 is shown as 12.
    _view.SetText(Zelmo::CompositeFormat::Format(format, {_model.LevelNumber() + 1}));
    Show();
}

// Passing the flag on means a show event hides the ribbon while the interface is off.
void LevelNumberController::Show() { _view.SetVisibility(_model.IsEnabledUI); }

void LevelNumberController::Hide() { _view.PlayHideAnimation(); }

}  // namespace Game
