/*
 * Runs the bar as a small state machine: Show arms it, the first tap starts Charging, and
 * EndCharging disables it again. A full bar (AddPower) and the end of the charging time (Charging)
 * both lead to EndCharging, and each path rules out the other. _value is the source; PushValue
 * copies it to the view and the model.
 */
#include "game/ui/hud/PowerBarController.h"

#include "engine/math/Math.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TouchEvents.h"

namespace Game {

PowerBarController::PowerBarController(PowerBarView& view, GameModel& model, const PowerBarSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    _view.HideImmediately();
    AddListener(LevelEvents::Loaded, {this, &PowerBarController::Reset});
    AddListener(LevelEvents::Restart, {this, &PowerBarController::Reset});
    AddListener(BonusEvents::ChestReached, {this, &PowerBarController::Show});
    AddListener(BattleEvents::Win, {this, &PowerBarController::Show});
    AddListener(TouchEvents::TouchBegan, Zelmo::Callback<>{this, &PowerBarController::OnTouchBegan});
}

void PowerBarController::Reset() {
    _state = State::Disabled;
    _value = 0;
    _model.Power = 0;
    _view.SetValue(0);
    _view.HideImmediately();
    StopAllRoutines();  // also a pending hide
}

void PowerBarController::Show() {
    _state = State::Idle;
    _view.PlayShowAnimation();
}

void PowerBarController::OnTouchBegan() {
    switch (_state) {
    case State::Disabled: return;
    case State::Idle:
        // The routine's first step runs now: the state is Charging before the first tap's power is added.
        StartRoutine(Charging(this));
        // Must follow the routine's start: if this tap fills the bar, EndCharging sets Disabled,
        // and a later first step would put Charging back.
        AddPower();
        return;
    case State::Charging: AddPower(); return;
    }
}

qv::Routine PowerBarController::Charging(PowerBarController* self) {
    self->_state = State::Charging;
    self->DispatchEvent(GameEvents::PowerStartCharging);
    co_await qv::Seconds(self->_settings.ChargeDuration);
    if (self->_value < 1) self->EndCharging();
}

void PowerBarController::AddPower() {
    _value = qv::Clamp01(_value + _settings.IncreaseStep);
    PushValue();
    DispatchEvent(GameEvents::PowerCharge);
    // Clamp01 gives exactly 1 once the sum reaches or passes it (0.95 + 0.1 becomes 1), so
    // equality is a sound test.
    if (_value == 1) {
        // Must precede EndCharging, whose delayed hide would otherwise be cancelled too.
        StopAllRoutines();  // the charging time no longer matters
        EndCharging();
    }
}

void PowerBarController::PushValue() {
    _view.SetValue(_value);
    _model.Power = _value;
}

void PowerBarController::EndCharging() {
    // Set before the event goes out, so no later tap or frame changes the power its listeners
    // read.
    _state = State::Disabled;
    DispatchEvent(GameEvents::PowerCharged);
    DelayedCall(_settings.HideDelay, [this] { _view.PlayHideAnimation(); });
}

void PowerBarController::Update(float deltaTime) {
    if (_state != State::Charging) return;
    // For example, 0.5 at a speed of 0.2 over 0.1 s drops to 0.48, and the value stops at 0.
    if (_value < 1) _value = qv::Clamp01(_value - _settings.DecreaseSpeed * deltaTime);
    PushValue();
}

}  // namespace Game
