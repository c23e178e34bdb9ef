#pragma once
// A squad monster's power orb: a charge glow that swells with the power bar, a sphere shot at the boss and a
// burst (nova) where it lands. Three particle emitters, each on a child object whose scale the orbs controller sets.
//
//     OrbView& orb = orbs.OrbitTemplate.Build(scene, &monsterObject);   // the bare orb (ShotsLayout.cpp)
//     orb.Initialize(orbs.GetData(OrbType::Orange));                    // its three effects, hidden
//     orb.Owner().SetActive(true);
//     orb.ChargeFX()->SetEmitting(true);
//     orb.Clear();                                // all stopped, base scales back, hidden
//
// Lifetime: lives under its monster's object and is reset with it; owns no routine.
#include "engine/scene/Component.h"

namespace qv {
class ParticleEmitter;
}

namespace Game {

struct OrbData;

class OrbView : public qv::Component {
public:
    /// Copies the data's charge, sphere and nova effects under the orb, keeping their local placement, takes
    /// their x scales as base scales and hides the orb. Throws std::invalid_argument naming the colour when an
    /// effect has no builder, or when the orb was initialised before.
    void Initialize(const OrbData& data);

    qv::ParticleEmitter* ChargeFX() const { return _parts.charge; }
    qv::ParticleEmitter* SphereFX() const { return _parts.sphere; }
    qv::ParticleEmitter* NovaFX() const { return _parts.nova; }
    float ChargeScale() const { return _chargeScale; }
    float SphereScale() const { return _sphereScale; }
    float NovaScale() const { return _novaScale; }

    /// Plays an effect: continuous ones emit, bursts burst.
    static void Play(qv::ParticleEmitter& effect);
    /// Stops emitting and removes its particles.
    static void Stop(qv::ParticleEmitter& effect);
    /// Sets an effect's uniform scale (its object's, and the size of the particles it makes).
    static void SetScale(qv::ParticleEmitter& effect, float scale);
    static float Scale(const qv::ParticleEmitter& effect);

    /// Every effect stopped and cleared, back at its base scale; the orb hidden.
    void Clear();

private:
    struct Parts {
        qv::ParticleEmitter* charge = nullptr;
        qv::ParticleEmitter* sphere = nullptr;
        qv::ParticleEmitter* nova = nullptr;
    };
    Parts _parts;
    float _chargeScale = 1, _sphereScale = 1, _novaScale = 1;
};

}  // namespace Game
