#pragma once
// A monster's shot in the arena: a flash where it leaves, the flying projectile with its trail, and a hit.
//
//     ProjectileView& shot = BuildProjectileView(monsterObject, "#fff2b0", "#ff7a2e");
//     shot.FlashFX()->Owner().SetPosition(muzzle);  OrbView-like emitters: position them, then play
//     shot.ProjectileTransform().SetPosition(start);
//     shot.Play();                 // the projectile and its trail
//     ...move ProjectileTransform() each frame...
//     shot.Stop();                 // the projectile vanishes; its trail fades out by itself
//     shot.Clear();                // everything stopped at once (the monster's reset)
//
// The trail emitters sit directly under the moving transform, beside the projectile effect's object, so that
// hiding the projectile leaves the trail's particles to finish.
//
// Lifetime: lives under its monster's object; owns no routine (the battle moves it).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace qv {
class ParticleEmitter;
}

namespace Game {

class ProjectileView : public qv::Component {
public:
    struct Parts {
        qv::GameObject* projectileTransform = nullptr;
        qv::ParticleEmitter* hit = nullptr;
        qv::ParticleEmitter* flash = nullptr;
        qv::ParticleEmitter* projectile = nullptr;
        std::vector<qv::ParticleEmitter*> trails;
    };
    /// Throws std::invalid_argument when a part is missing.
    void Initialize(Parts parts);

    qv::GameObject& ProjectileTransform() const { return *_parts.projectileTransform; }
    qv::ParticleEmitter* HitFX() const { return _parts.hit; }
    qv::ParticleEmitter* FlashFX() const { return _parts.flash; }
    qv::ParticleEmitter* ProjectileFX() const { return _parts.projectile; }
    const std::vector<qv::ParticleEmitter*>& Trails() const { return _parts.trails; }

    void Play();
    void Stop();
    void Clear();
    /// Bursts the flash, or the hit, where it stands.
    void PlayFlash();
    void PlayHit();

private:
    Parts _parts;
};

/// A projectile under a monster's object, in the given sRGB colours, hidden until fired.
ProjectileView& BuildProjectileView(qv::GameObject& monster, const std::string& coreColor, const std::string& glowColor);

}  // namespace Game
