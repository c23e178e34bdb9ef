#include "game/gameplay/hero/ObstacleFailType.h"

namespace Game {

FailType ObstacleFailType(const qv::Collider&, FailType fallback) { return fallback; }

}  // namespace Game
