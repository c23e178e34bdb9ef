/*
 * Holds a gate's charge and passes it to the label's text, the label's scale and the fill of the
 * panel. DecreaseCounter changes only the stored number, while SetCounterValue changes only what
 * is shown and raises the signals, so the caller carries the value from one to the other.
 * SetChargeCapacity and ResetCounter bring both back in step.
 */
#include "game/gameplay/gates/ChargeableGate.h"

#include "engine/render/MaterialProperties.h"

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

void ChargeableGate::SetFillRenderers(std::vector<qv::MeshRenderer*> renderers) {
    _fillRenderers.assign(renderers.begin(), renderers.end());
    ShowFill(_counter);
}

void ChargeableGate::ShowFill(int counter) {
    // Capacity 4 with 3 still missing gives 0.25. A capacity of 0 counts as full, which also
    // avoids dividing by zero.
    _fill = _capacity > 0 ? std::clamp(1.0f - static_cast<float>(counter) / static_cast<float>(_capacity), 0.0f, 1.0f) : 1.0f;
    // Just above 0 the dimmed part starts at the very bottom; at 1 the whole surface is lit.
    for (auto& handle : _fillRenderers)
        if (qv::MeshRenderer* r = handle.Get()) r->Properties().SetFloat(qv::MaterialProperty::kFill, _fill);
}

qv::Vec3 ChargeableGate::TargetPosition() const {
    const qv::GameObject* target = _targetTransform.Get();
    return target ? target->Position() : Owner().Position();
}

void ChargeableGate::SetChargeCapacity(int value) {
    _capacity = _counter = value;
    SetText(value);
    SetCounterScale(1);
    ShowFill(_counter);
}

void ChargeableGate::ResetCounter() {
    _counter = _capacity;
    SetText(_capacity);
    SetCounterScale(1);
    ShowFill(_counter);
}

void ChargeableGate::SetTransform(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

void ChargeableGate::SetCounterScale(float scale) {
    if (GateLabel* text = _counterText.Get()) text->Owner().SetLocalScale(qv::Vec3(scale));
}

// Has no floor: call it only while IsNotCharged, since from 0 it gives -1, which is neither
// charged nor uncharged.
int ChargeableGate::DecreaseCounter() { return --_counter; }

void ChargeableGate::SetCounterValue(int value) {
    SetText(value);
    ShowFill(value);
    // Raised before Charged on purpose of order: ChargeableGatesController starts a pulse here and
    // replaces it with the hiding tween on Charged. Reversed, the pulse would cancel the hiding.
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
