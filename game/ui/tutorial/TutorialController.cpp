/*
 * Turns game events into showing or hiding one of two hand hints. Each event ends in a show or a
 * hide, and both replace the one stored fade routine, so two fades never compete for the view's
 * alpha. A show picks the hand and activates the view before fading; a hide deactivates it only
 * once its fade has run to the end.
 */
#include "game/ui/tutorial/TutorialController.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/LimitedOfferEvents.h"

namespace Game {

TutorialController::TutorialController(TutorialView& view, GameModel& model, const TutorialSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    AddListener(LevelEvents::Loaded, {this, &TutorialController::ShowMoving});
    AddListener(LevelEvents::Restart, {this, &TutorialController::ShowMoving});
    AddListener(LimitedOfferEvents::Hide, {this, &TutorialController::ShowMoving});
    AddListener(BattleEvents::Win, {this, &TutorialController::ShowTapping});
    AddListener(BonusEvents::ChestReached, {this, &TutorialController::ShowTapping});
    AddListener(BigBossEvents::AttackStarted, {this, &TutorialController::ShowTapping});
    AddListener(LevelEvents::Started, {this, &TutorialController::Hide});
    AddListener(GameEvents::PowerCharged, {this, &TutorialController::Hide});
    AddListener(BigBossEvents::BattleWin, {this, &TutorialController::Hide});
    AddListener(BigBossEvents::BattleFailed, {this, &TutorialController::Hide});
    AddListener(LimitedOfferEvents::Show, {this, &TutorialController::Hide});
}

void TutorialController::ShowMoving() {
    if (_model.IsEnabledUI) {
        Show(TutorialType::Moving);
        return;
    }
    // With the interface off the hint goes at once, without a fade. The running fade is stopped
    // first so that it no longer changes the view.
    if (_fade) StopRoutine(_fade);
    _fade.reset();
    _view.Owner().SetActive(false);
}

void TutorialController::ShowTapping() { Show(TutorialType::Tapping); }

void TutorialController::Show(TutorialType type) {
    _view.Show(type);
    _view.Owner().SetActive(true);
    // A show fades in from nothing, even over a hint already shown.
    if (_fade) StopRoutine(_fade);
    _fade = StartRoutine(FadeRoutine(this, 0, 1, false));
}

void TutorialController::Hide() {
    // Several hiding events can arrive with no hint up; there is then nothing to fade.
    if (!_view.Owner().ActiveSelf()) return;
    if (_fade) StopRoutine(_fade);
    // Starts from the current alpha to avoid a jump: a hint hidden at 0.4 goes from 0.4 to 0,
    // still over the full HideDuration.
    _fade = StartRoutine(FadeRoutine(this, _view.Alpha(), 0, true));
}

qv::Routine TutorialController::FadeRoutine(TutorialController* self, float from, float to, bool deactivate) {
    self->_view.SetAlpha(from);
    co_await Zelmo::Tweener::TweenValueUnscaled(from, to, self->_settings.HideDuration,
                                                [self](float alpha) { self->_view.SetAlpha(alpha); });
    // A fade stopped midway does not get here, which keeps a replaced hide from switching off the
    // newer hint.
    if (deactivate) self->_view.Owner().SetActive(false);
}

}  // namespace Game
