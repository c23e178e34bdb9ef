/*
 * Connects evolution gates to level events and moves them every update. Loading resets and colours
 * each gate, subscribes to it and records its distance along the road, which Update later compares
 * with the hero's distance. A charge starts the gate's fade on this controller, and a pass becomes
 * monster events according to the gate's type.
 */
#include "game/gameplay/gates/EvoGatesController.h"

#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

#include <cmath>

namespace Game {

EvoGatesController::EvoGatesController(Zelmo::ViewList<EvoGateView>& gates, GameModel& model, const EvoGatesSettings& settings,
                                       RoadService& road)
    : _gates(gates), _model(model), _settings(settings), _road(road) {
    AddListener(LevelEvents::Restart, {this, &EvoGatesController::OnLevelRestart});
    AddListener(LevelEvents::Loaded, {this, &EvoGatesController::OnLevelLoaded});
    AddListener(LevelEvents::Clear, {this, &EvoGatesController::OnLevelClear});
}

void EvoGatesController::OnLevelLoaded() {
    // Releases earlier subscriptions first, so loading twice in a row does not make one pass
    // dispatch its events twice.
    OnLevelClear();
    for (EvoGateView* gate : _gates) {
        if (!gate) continue;
        gate->ResetState();
        gate->SetColorPreset(_settings.GetColorPreset(gate->Type()));
        gate->Charged.AddListener({this, &EvoGatesController::OnGateCharged});
        gate->Passed.AddListener({this, &EvoGatesController::OnGatePassed});
        gate->Timer = 0;
        gate->Distance = _road.GetDistance(gate->Owner().Position());
        _subscribed.emplace_back(gate);
    }
}

void EvoGatesController::OnLevelRestart() {
    for (EvoGateView* gate : _gates) {
        if (!gate) continue;
        gate->SetColorPreset(_settings.GetColorPreset(gate->Type()));
        gate->ResetState();
        gate->Timer = 0;
    }
    // Charge-ups run on this controller, not on the gates. One left running would go on raising
    // the field's opacity on a gate just reset.
    StopAllRoutines();
}

void EvoGatesController::OnLevelClear() {
    for (auto& handle : _subscribed)
        if (EvoGateView* gate = handle.Get()) {
            gate->Charged.RemoveListener({this, &EvoGatesController::OnGateCharged});
            gate->Passed.RemoveListener({this, &EvoGatesController::OnGatePassed});
        }
    _subscribed.clear();
}

void EvoGatesController::OnGateCharged(ChargeableGate* gate) {
    if (auto* evo = dynamic_cast<EvoGateView*>(gate)) StartRoutine(evo->ChargedRoutine(_settings.ActivationDuration));
    DispatchEvent(GatesEvents::EvoGateCharged);
}

void EvoGatesController::OnGatePassed(EvoGateView* gate) {
    switch (gate->Type()) {
        case EvoGateType::Upgrade:
        // A chargeable gate keeps its type after charging. Its field trigger is off until Charge
        // enables it, so a pass here means it was filled.
        case EvoGateType::Chargeable:
            DispatchEvent(MonsterEvents::Upgrade);
            DispatchEvent(GatesEvents::EvoGatePassed);
            break;
        case EvoGateType::Downgrade: DispatchEvent(MonsterEvents::Downgrade); break;
    }
}

void EvoGatesController::Update(float deltaTime) {
    for (EvoGateView* gate : _gates) {
        if (!gate) continue;
        if (gate->Type() != EvoGateType::Chargeable || gate->IsCharged()) {
            gate->SetArrowY(_settings.ArrowAmplitudeY * std::sin(gate->Timer * _settings.ArrowSpeedY));
            // The timer stands still while a gate waits for its charge, so the bob starts from
            // sin(0) = 0 and the arrow does not jump.
            gate->Timer += deltaTime;
        } else {
            gate->SetArrowY(0);
        }
        // The slide follows the hero's progress, not time: when the hero stops, so does the gate.
        // With Distance 50, DistanceOffset 5 and the hero at 45, the sine is of 0 and the gate is
        // centred.
        if (gate->IsMovable())
            gate->SetOffset(_settings.MaxMovingOffset *
                            std::sin((gate->Distance - _settings.DistanceOffset - _model.HeroDistance) * _settings.MovingSpeed));
    }
}

}  // namespace Game
