/*
 * Plays one monster's shot through the projectile view read from the attacker at construction, and
 * each method does nothing when that pointer is null.
 */
#include "game/gameplay/battle/ShotEffects.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/finale/ProjectileView.h"
#include "game/gameplay/monsters/MonsterView.h"

namespace Game {

ShotEffects::ShotEffects(MonsterView& attacker) : _projectile(attacker.Projectile()) {}

void ShotEffects::Launch(qv::Vec3 start, qv::Vec3 direction, float hitOffset, qv::Quat aim) {
    if (!_projectile) return;
    // The flash plays ahead of the projectile: with start z 2, direction (0, 0, 1) and hitOffset
    // 0.5 it appears at z 2.5.
    _projectile->FlashFX()->Owner().SetPosition(start + direction * hitOffset);
    _projectile->PlayFlash();
    _projectile->ProjectileTransform().SetPosition(start);
    _projectile->ProjectileTransform().SetRotation(aim);
    _projectile->Play();
}

void ShotEffects::MoveTo(qv::Vec3 position) {
    if (_projectile) _projectile->ProjectileTransform().SetPosition(position);
}

void ShotEffects::Land(qv::Vec3 end) {
    if (!_projectile) return;
    _projectile->Stop();
    _projectile->HitFX()->Owner().SetPosition(end);
    _projectile->PlayHit();
}

}  // namespace Game
