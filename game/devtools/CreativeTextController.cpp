#include "game/devtools/CreativeTextController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

CreativeTextController::CreativeTextController(CreativeTextView& view, CreativeTextSettings& settings)
    : _view(view), _settings(settings) {
    // Settings are authored with whatever the last author left: the caption starts off at every start.
    _settings.IsEnabled = false;
    AddListener(LevelEvents::Loaded, {this, &CreativeTextController::Show});
    AddListener(LevelEvents::Restart, {this, &CreativeTextController::Show});
    AddListener(LevelEvents::Failed, {this, &CreativeTextController::Hide});
}

void CreativeTextController::Show() {
    if (_settings.IsEnabled)
        _view.ShowImmediately();
    else
        _view.HideImmediately();
    _view.SetAlpha(1);
    _view.SetText(_settings.Text);
}

}  // namespace Game
