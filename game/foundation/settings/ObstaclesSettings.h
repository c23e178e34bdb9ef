#pragma once
// Moving obstacles: how far each kind moves per world unit the hero runs, so its pose depends only on distance.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <vector>

namespace Game {

struct ObstacleData {
    ObstacleType Type = ObstacleType::Unknown;
    /// World units the hero runs for one whole cycle of the obstacle's motion; above 0. Short steps make it
    /// flail as the hero nears it.
    float Step = 0;
    QV_FIELDS(ObstacleData, Type, Step);
};

struct ObstaclesSettings {
    std::vector<ObstacleData> _data;
    QV_FIELDS(ObstaclesSettings, _data);

    /// The step of that type (a later entry replaces an earlier one); throws naming a type with none.
    float GetObstacleStep(ObstacleType type) const;
};

}  // namespace Game
