#include "game/gameplay/gates/ChargeableGate.h"

#include <algorithm>
#include <string>

namespace Game {

void ChargeableGate::SetParts(GateLabel* counterText, qv::GameObject* target, ParticleEffect chargedFX,
                              ParticleEffect particlesFX) {
    _counterText = counterText;
    _targetTransform = target;
    _chargedFX = chargedFX;
    _particlesFX = particlesFX;
}

qv::Vec3 ChargeableGate::TargetPosition() const {
    const qv::GameObject* target = _targetTransform.Get();
    return target ? target->Position() : Owner().Position();
}

void ChargeableGate::SetChargeCapacity(int value) {
    _capacity = _counter = value;
    SetText(value);
    SetCounterScale(1);
}

void ChargeableGate::ResetCounter() {
    _counter = _capacity;
    SetText(_capacity);
    SetCounterScale(1);
}

void ChargeableGate::SetTransform(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

void ChargeableGate::SetCounterScale(float scale) {
    if (GateLabel* text = _counterText.Get()) text->Owner().SetLocalScale(qv::Vec3(scale));
}

int ChargeableGate::DecreaseCounter() { return --_counter; }

void ChargeableGate::SetCounterValue(int value) {
    SetText(value);
    CounterChanged.Invoke(this);
    if (value == 0) {
        _chargedFX.Play();
        Charged.Invoke(this);
    }
}

void ChargeableGate::SetText(int value) {
    if (GateLabel* text = _counterText.Get()) text->SetText(std::to_string(value));
}

void ChargeableGate::Redraw() {
    _capacityInternal = std::max(0, _capacityInternal);
    SetChargeCapacity(_capacityInternal);
}

}  // namespace Game
