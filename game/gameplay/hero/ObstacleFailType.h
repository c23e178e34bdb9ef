#pragma once
// What an obstacle the hero ran into would call the fail: the damage view above its collider.
#include "engine/physics/Collider.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace Game {

/// The FailType of the obstacle or spike strip owning `collider`; `fallback` when none is above it.
FailType ObstacleFailType(const qv::Collider& collider, FailType fallback);

}  // namespace Game
