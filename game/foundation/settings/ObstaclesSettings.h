#pragma once
// How far the hero runs for each obstacle kind to go through one whole cycle of its motion.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

struct ObstacleData {
    ObstacleType Type = ObstacleType::Unknown;
    /// Units of road per cycle; above 0. Short steps make an obstacle flail as the hero nears it.
    float Step = 1;
    QV_FIELDS(ObstacleData, Type, Step);
};

struct ObstaclesSettings {
    std::vector<ObstacleData> _data;
    QV_FIELDS(ObstaclesSettings, _data);

    /// A later entry for a type replaces an earlier one; a type without an entry throws naming it.
    float GetObstacleStep(ObstacleType type) const {
        float step = 0;
        bool found = false;
        for (const auto& entry : _data)
            if (entry.Type == type) step = entry.Step, found = true;
        if (!found) throw std::out_of_range("ObstaclesSettings: no step for " + std::string(qv::EnumName(type)));
        return step;
    }

    void Check(qv::RecordReader& reader) const {
        for (const auto& entry : _data) reader.Require(entry.Step > 0, "_data", "every Step must be above 0");
    }
};

}  // namespace Game
