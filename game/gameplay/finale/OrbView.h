#pragma once
// A squad monster's power orb: a charge glow that swells with the power bar, a sphere shot at the boss and a
// burst (nova) where it lands. Three particle emitters, each on a child object whose scale the orbs controller sets.
//
//     OrbView& orb = BuildOrbView(monsterObject, settings.GetOrb("Default"));   // see OrbLayout.cpp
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

class OrbView : public qv::Component {
public:
    struct Parts {
        qv::ParticleEmitter* charge = nullptr;
        qv::ParticleEmitter* sphere = nullptr;
        qv::ParticleEmitter* nova = nullptr;
    };
    /// Takes the effects and their objects' x scales as base scales; hides the orb. Throws
    /// std::invalid_argument when an effect is missing.
    void Initialize(Parts parts);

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
    Parts _parts;
    float _chargeScale = 1, _sphereScale = 1, _novaScale = 1;
};

}  // namespace Game
