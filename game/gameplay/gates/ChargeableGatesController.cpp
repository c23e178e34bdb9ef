/*
 * Gathers one list's gates at level load, listens to their three signals and turns them into a
 * game event or a tween of the counter's scale. The gates are kept as handles and looked up at
 * each use, so one that has gone is passed over. OnLevelLoaded and OnLevelClear must add and
 * remove the same three listeners.
 */
#include "game/gameplay/gates/ChargeableGatesController.h"

#include "framework/animation/Tweener.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

ChargeableGatesController::ChargeableGatesController(ChargeableGatesList list, const ChargeableGatesSettings& settings)
    : _list(std::move(list)), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &ChargeableGatesController::Reset});
    AddListener(LevelEvents::Loaded, {this, &ChargeableGatesController::OnLevelLoaded});
    AddListener(LevelEvents::Clear, {this, &ChargeableGatesController::OnLevelClear});
}

void ChargeableGatesController::OnLevelLoaded() {
    OnLevelClear();  // a load without a clear before it must not subscribe twice
    // An empty function is allowed and leaves the controller with no gates.
    if (_list.Gates)
        for (ChargeableGate* gate : _list.Gates())
            if (gate) _gates.emplace_back(gate);
    for (auto& handle : _gates) {
        ChargeableGate* gate = handle.Get();
        if (!gate) continue;
        gate->Triggered.AddListener({this, &ChargeableGatesController::OnGateTriggered});
        gate->CounterChanged.AddListener({this, &ChargeableGatesController::OnGateCounterChanged});
        gate->Charged.AddListener({this, &ChargeableGatesController::OnGateCharged});
    }
    // Runs after the gates are gathered, as Reset reaches only those in _gates.
    Reset();
}

void ChargeableGatesController::OnLevelClear() {
    for (auto& handle : _gates) {
        ChargeableGate* gate = handle.Get();
        if (!gate) continue;
        gate->Triggered.RemoveListener({this, &ChargeableGatesController::OnGateTriggered});
        gate->CounterChanged.RemoveListener({this, &ChargeableGatesController::OnGateCounterChanged});
        gate->Charged.RemoveListener({this, &ChargeableGatesController::OnGateCharged});
    }
    // Emptied only after the listeners are removed, because these handles are the sole record of
    // which gates were subscribed.
    _gates.clear();
}

void ChargeableGatesController::Reset() {
    for (auto& handle : _gates)
        if (ChargeableGate* gate = handle.Get()) gate->ResetCounter();
}

void ChargeableGatesController::OnGateTriggered(ChargeableGate* gate) { DispatchEvent(GatesEvents::GateTriggered, gate); }

void ChargeableGatesController::OnGateCounterChanged(ChargeableGate* gate) {
    // Ends the pulse of an earlier throw, so that two tweens do not write the scale at once. It
    // stops every routine on the gate's object, so other work started there ends too.
    gate->Owner().StopAllRoutines();
    qv::Handle<ChargeableGate> target(gate);
    // The curve's output is used directly as the scale: 1 is full size, 1.2 a fifth larger.
    gate->StartRoutine(Zelmo::Tweener::Tween(_settings.CounterPulseDuration, _settings.CounterPulseCurve, [target](float scale) {
        if (ChargeableGate* g = target.Get()) g->SetCounterScale(scale);
    }));
}

void ChargeableGatesController::OnGateCharged(ChargeableGate* gate) {
    // A counter that is not hidable keeps the pulse that CounterChanged has just started.
    if (!gate->IsHidableCounter()) return;
    // SetCounterValue(0) raises CounterChanged first, so a pulse is already running here and would
    // compete with the shrinking from 1 to 0. ResetCounter later sets the scale back to 1.
    gate->Owner().StopAllRoutines();
    qv::Handle<ChargeableGate> target(gate);
    gate->StartRoutine(Zelmo::Tweener::TweenValue(1, 0, _settings.CounterHideDuration, Zelmo::Easing::SlowBackIn, [target](float scale) {
        if (ChargeableGate* g = target.Get()) g->SetCounterScale(scale);
    }));
}

}  // namespace Game
