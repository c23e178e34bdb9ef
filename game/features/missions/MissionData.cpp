/*
 * Copies one record's progress and rewards into another, while the target keeps its own type.
 */
#include "game/features/missions/MissionData.h"

namespace Game {

void MissionData::CopyFrom(const MissionData& source) {
    _state = source._state;
    _iteration = source._iteration;
    _value = source._value;
    _goalValue = source._goalValue;
    _rewards = source._rewards;
}

}  // namespace Game
