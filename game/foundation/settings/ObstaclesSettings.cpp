#include "game/foundation/settings/ObstaclesSettings.h"

#include <stdexcept>
#include <string>

namespace Game {

float ObstaclesSettings::GetObstacleStep(ObstacleType type) const {
    // A later entry replaces an earlier one, as a map filled in order would.
    for (auto it = _data.rbegin(); it != _data.rend(); ++it)
        if (it->Type == type) return it->Step;
    throw std::out_of_range("ObstaclesSettings: no entry for " + std::string(qv::EnumName(type)));
}

}  // namespace Game
