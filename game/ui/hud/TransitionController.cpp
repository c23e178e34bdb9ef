/*
 * Cover makes the screen opaque at once, and Play starts Fade, which covers again, fades out and
 * then deactivates the cover's object. _running holds the latest fade so that the next Play can
 * replace it.
 */
#include "game/ui/hud/TransitionController.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

TransitionController::TransitionController(TransitionView& view, const TransitionSettings& settings)
    : _view(view), _settings(settings) {
    Cover();
    AddListener(LevelEvents::Next, {this, &TransitionController::Cover});
    AddListener(LevelEvents::Load, {this, &TransitionController::Cover});
    for (const auto* event : {&LevelEvents::Loaded, &LevelEvents::Restart, &LevelEvents::Revive, &GameEvents::Flash})
        AddListener(*event, {this, &TransitionController::Play});
}

void TransitionController::Cover() {
    // Needed because a finished fade leaves the object inactive.
    _view.Owner().SetActive(true);
    _view.SetColor(_settings.Color);
    _view.SetAlpha(1);
}

void TransitionController::Play() {
    // Two fades at once would both set the alpha, and the older would switch the cover off before
    // the newer had finished.
    if (_running) StopRoutine(_running);
    _running = StartRoutine(Fade(this));
}

qv::Routine TransitionController::Fade(TransitionController* self) {
    self->Cover();
    co_await qv::NextTick(2);  // let the new scene draw its first frames behind the cover
    co_await Zelmo::Tweener::TweenUnscaled(self->_settings.Duration, [self](float ratio) { self->_view.SetAlpha(1 - ratio); });
    self->_view.Owner().SetActive(false);
}

}  // namespace Game
