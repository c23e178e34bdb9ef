#pragma once
// The visible part of one monster's shot: the muzzle flash, the flying projectile and the hit.
//
//     ShotEffects shot(attackerView);
//     shot.Launch(start, direction, hitOffset, aim);
//     shot.MoveTo(point);            // each frame of the flight
//     shot.Land(end);
//
// A monster without a projectile view shoots unseen; the battle's timing is the same.
#include "engine/math/Math.h"

namespace Game {

class MonsterView;
class ProjectileView;

class ShotEffects {
public:
    explicit ShotEffects(MonsterView& attacker);

    /// Flash at start + direction x hitOffset; the projectile shown at start, turned to `aim`.
    void Launch(qv::Vec3 start, qv::Vec3 direction, float hitOffset, qv::Quat aim);
    void MoveTo(qv::Vec3 position);
    /// The projectile hidden, the hit effect at `end`.
    void Land(qv::Vec3 end);

private:
    ProjectileView* _projectile;
};

}  // namespace Game
