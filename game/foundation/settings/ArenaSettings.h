#pragma once
// The main arena's two sizes: the models and colliders the main arena controller swaps between.
#include "engine/serialization/Record.h"

#include <string>

namespace Game {

struct ArenaSettings {
    /// Model names under models/.
    std::string NormalArenaMesh;
    std::string LargeArenaMesh;
    std::string NormalColliderMesh;
    std::string LargeColliderMesh;
    /// World units.
    float NormalArenaPositionY = 0;
    float LargeArenaPositionY = 0;
    QV_FIELDS(ArenaSettings, NormalArenaMesh, LargeArenaMesh, NormalColliderMesh, LargeColliderMesh, NormalArenaPositionY, LargeArenaPositionY);
};

}  // namespace Game
