#include "game/gameplay/battle/ShotEffects.h"

#include "game/gameplay/monsters/MonsterView.h"

namespace Game {

ShotEffects::ShotEffects(MonsterView& attacker) : _projectile(attacker.Projectile()) {}

void ShotEffects::Launch(qv::Vec3, qv::Vec3, float, qv::Quat) {
    if (!_projectile) return;
}

void ShotEffects::MoveTo(qv::Vec3) {
    if (!_projectile) return;
}

void ShotEffects::Land(qv::Vec3) {
    if (!_projectile) return;
}

}  // namespace Game
