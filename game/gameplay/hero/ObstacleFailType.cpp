/*
 * Looks up from the collider's object for a DamageBaseView and takes its fail type, or returns the
 * caller's fallback.
 */
#include "game/gameplay/hero/ObstacleFailType.h"

#include "engine/scene/GameObject.h"
#include "game/gameplay/obstacles/DamageBaseView.h"

namespace Game {

FailType ObstacleFailType(const qv::Collider& collider, FailType fallback) {
    const auto* source = collider.Owner().GetComponentInParent<DamageBaseView>();
    return source ? source->GetFailType() : fallback;
}

}  // namespace Game
