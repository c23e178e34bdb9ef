/*
 * Level and bonus events show or hide the badge, and two routes give it a value. A wall hit pushes
 * its multiplier through OnMultiplierReached, while the chest starts LiveRoutine, which polls the
 * service each tick until the hero wins. Both routes use Pulse, which restarts the one running
 * pulse. _isVisible gates the ray rotation and is set by hand beside each show or hide call, so
 * the two must change together.
 */
#include "game/ui/hud/MultiplierCounterController.h"

#include "framework/animation/Tweener.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

MultiplierCounterController::MultiplierCounterController(MultiplierCounterView& view, GameModel& model,
                                                         const MultiplierCounterSettings& settings, MultiplierService& multipliers)
    : _view(view), _model(model), _settings(settings), _multipliers(multipliers) {
    AddListener(LevelEvents::Loaded, {this, &MultiplierCounterController::HideAtOnce});
    AddListener(LevelEvents::Restart, {this, &MultiplierCounterController::HideAtOnce});
    AddListener(LevelEvents::Completed, {this, &MultiplierCounterController::HideAnimated});
    AddListener(GameEvents::MultiplierReached, Zelmo::Callback<float>{this, &MultiplierCounterController::OnMultiplierReached});
    AddListener(BonusEvents::ChestReached, {this, &MultiplierCounterController::OnChestReached});
}

void MultiplierCounterController::HideAtOnce() {
    StopAllRoutines();
    _pulse.reset();
    _view.HideImmediately();
    _isVisible = false;
}

// Routines are not stopped here, so a pulse in progress plays on while the badge hides.
void MultiplierCounterController::HideAnimated() {
    _view.PlayHideAnimation();
    _isVisible = false;
}

void MultiplierCounterController::OnMultiplierReached(const float& multiplier) {
    // Only the hit that finds the badge hidden plays the show animation; later hits just change
    // the text and pulse.
    if (!_isVisible) {
        _view.PlayShowAnimation();
        _isVisible = true;
    }
    _view.SetMultiplier(multiplier);
    Pulse();
}

void MultiplierCounterController::OnChestReached() {
    _view.PlayShowAnimation();
    _isVisible = true;
    StartRoutine(LiveRoutine(this));
}

void MultiplierCounterController::Pulse() {
    if (_pulse) StopRoutine(_pulse);
    _pulse = StartRoutine(PulseRoutine(this));
}

qv::Routine MultiplierCounterController::PulseRoutine(MultiplierCounterController* self) {
    // Real time: the pulse keeps its speed in the finale's slow motion.
    co_await Zelmo::Tweener::TweenUnscaled(self->_settings.PulseDuration,
                                           [self](float ratio) { self->_view.SetScale(self->_settings.PulseCurve.Evaluate(ratio)); });
}

qv::Routine MultiplierCounterController::LiveRoutine(MultiplierCounterController* self) {
    float current = self->_multipliers.GetMinMultiplier();
    self->_view.SetMultiplier(current);
    while (true) {
        // Tested before the target is read, so the badge keeps the value of the previous tick once
        // the hero has won.
        if (self->_model.HeroState == HeroState::Win) {
            self->Pulse();
            co_return;
        }
        const float target = self->_multipliers.GetTargetMultiplier();
        // An exact float comparison is enough: current is a plain copy of an earlier reading, so
        // the text is rebuilt only when the service returns something else.
        if (target != current) {
            current = target;
            self->_view.SetMultiplier(current);
        }
        co_await qv::NextTick();
    }
}

void MultiplierCounterController::Update(float) {
    if (_isVisible) _view.RotateRays(_settings.RaysSpeed);
}

}  // namespace Game
