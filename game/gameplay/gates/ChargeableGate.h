#pragma once
// A gate on the track that the hero charges by throwing (eggs into monster gates, energy into evolution
// gates, keys into chest gates). The view holds the capacity and the counter of throws still missing, shows
// the counter, and raises signals; the controllers decide everything else.
//
//     gate.SetChargeCapacity(3);       // level load: shows 3, IsNotCharged
//     int left = gate.DecreaseCounter();   // a throw leaves: 2 (the text still shows 3)
//     gate.SetCounterValue(left);      // it lands: shows 2, raises CounterChanged; at 0 also plays the
//                                      // charged effect and raises Charged
//     gate.ResetCounter();             // load and restart: back to the capacity, counter at full size
//
// Triggered is raised once a physics step while the hero stands in the gate. The counter falls as throws
// leave, so no more throws start than the gate needs, and the throw that left last charges it on landing.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/signals/Signal.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/gameplay/collectables/ParticleEffect.h"
#include "game/gameplay/gates/GateLabel.h"
#include "game/gameplay/gates/IRedrawable.h"

#include <vector>

namespace Game {

class ChargeableGate : public qv::Component, public IRedrawable {
public:
    Zelmo::Signal<ChargeableGate*> Triggered;
    Zelmo::Signal<ChargeableGate*> Charged;
    Zelmo::Signal<ChargeableGate*> CounterChanged;

    /// Wiring, done once by the template's builder. `target`: where throws fly to.
    void SetParts(GateLabel* counterText, qv::GameObject* target, ParticleEffect chargedFX, ParticleEffect particlesFX);
    void SetHidableCounter(bool hidable) { _isHidableCounter = hidable; }
    /// Surfaces that fill from the bottom as throws land (the gate's panel): a meter of the charge.
    void SetFillRenderers(std::vector<qv::MeshRenderer*> renderers);
    /// 0 to 1: the share of the capacity that has landed.
    float Fill() const { return _fill; }
    /// The authored capacity of a gate placed in an authored level (authoring value).
    void SetCapacityInternal(int value) { _capacityInternal = value; }
    int CapacityInternal() const { return _capacityInternal; }

    /// The collectable that charges this kind of gate.
    virtual CollectableType ThrowableType() const = 0;

    int Capacity() const { return _capacity; }
    int Counter() const { return _counter; }
    bool IsHidableCounter() const { return _isHidableCounter; }
    qv::Vec3 TargetPosition() const;
    GateLabel* CounterText() const { return _counterText.Get(); }
    ParticleEffect& ParticlesEffect() { return _particlesFX; }

    /// Capacity and counter become `value`, shown at full size; raises nothing, also for 0.
    void SetChargeCapacity(int value);
    void ResetCounter();
    void SetTransform(qv::Vec3 position, qv::Quat rotation);
    void SetCounterScale(float scale);
    /// The counter after one more throw has left.
    int DecreaseCounter();
    /// Shows `value` and raises CounterChanged; at 0 plays the charged effect and raises Charged.
    void SetCounterValue(int value);
    virtual void SetText(int value);
    bool IsNotCharged() const { return _counter > 0; }
    bool IsCharged() const { return _counter == 0; }

    /// Authoring: a negative authored capacity is stored back as 0, then applied.
    void Redraw() override;

protected:
    ChargeableGate() = default;
    ParticleEffect& ParticlesFX() { return _particlesFX; }

private:
    void ShowFill(int counter);

    int _capacity = 0;
    int _capacityInternal = 0;
    qv::Handle<GateLabel> _counterText;
    qv::Handle<qv::GameObject> _targetTransform;
    ParticleEffect _chargedFX;
    ParticleEffect _particlesFX;
    bool _isHidableCounter = false;
    int _counter = 0;
    std::vector<qv::Handle<qv::MeshRenderer>> _fillRenderers;
    float _fill = 0;
};

/// A chargeable gate that can give back the level record it was placed from.
template <class T>
class ChargeableGateGeneric : public ChargeableGate {
public:
    virtual T GetData() const = 0;

protected:
    ChargeableGateGeneric() = default;
};

}  // namespace Game
