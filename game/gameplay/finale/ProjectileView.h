#pragma once
// A monster's shot in the arena: a flash where it leaves, the flying projectile with its trail, and a hit.
//
//     ProjectileView& shot = projectiles.ProjectileTemplate.Build(scene, &monsterObject);  // the bare view
//     shot.Initialize(projectiles.GetData(ProjectileType::Fireball));                      // its effects
//     shot.FlashFX()->Owner().SetPosition(muzzle);  shot.PlayFlash();
//     shot.ProjectileTransform().SetPosition(start);
//     shot.Play();                 // the projectile and its trail
//     ...move ProjectileTransform() each frame...
//     shot.Stop();                 // the projectile vanishes; its trail fades out by itself
//     shot.Clear();                // everything stopped at once (the monster's reset)
//
// The projectile effect's particle systems that carry a DetachableComponent (its trails) are moved directly
// under the moving transform, beside the projectile effect's object, so that hiding the projectile leaves
// their particles to finish.
//
// Lifetime: lives under its monster's object; owns no routine (the battle moves it).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace qv {
class ParticleEmitter;
}

namespace Game {

struct ProjectileData;

class ProjectileView : public qv::Component {
public:
    /// `projectileTransform`, the part the battle moves from attacker to target, is the template's own child.
    explicit ProjectileView(qv::GameObject& projectileTransform) : _projectileTransform(&projectileTransform) {}

    /// Copies the data's hit and flash effects under the view and its projectile effect under the moving
    /// transform, each keeping its local placement, then detaches the projectile's marked systems. Throws
    /// std::invalid_argument naming the type when one of the three templates has no builder, or when the
    /// view was initialised before.
    void Initialize(const ProjectileData& data);

    qv::GameObject& ProjectileTransform() const { return *_projectileTransform; }
    qv::ParticleEmitter* HitFX() const { return _hit; }
    qv::ParticleEmitter* FlashFX() const { return _flash; }
    qv::ParticleEmitter* ProjectileFX() const { return _projectile; }
    /// The detached systems, in hierarchy order.
    const std::vector<qv::ParticleEmitter*>& ProjectileSystems() const { return _projectileSystems; }

    void Play();
    void Stop();
    void Clear();
    /// Bursts the flash, or the hit, where it stands.
    void PlayFlash();
    void PlayHit();

private:
    qv::GameObject* _projectileTransform;
    qv::ParticleEmitter* _hit = nullptr;
    qv::ParticleEmitter* _flash = nullptr;
    qv::ParticleEmitter* _projectile = nullptr;
    std::vector<qv::ParticleEmitter*> _projectileSystems;
};

}  // namespace Game
