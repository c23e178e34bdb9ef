#pragma once
// One mission type's saved record. It cycles again and again: chosen (Active), goal reached (Completed),
// claimed or dropped (Disabled, iteration plus one), and, while a cooldown runs, locked on the board
// (Cooldown). Every operation is a plain field update: no signal, no save.
//
//     MissionData walls(MissionType::BreakWalls);
//     walls.Activate(10);        // value 0, goal 10, Active
//     walls.IncrementValue();
//     walls.Complete();          // value = goal, Completed
//     walls.Claim();             // Disabled, iteration 1
#include "game/foundation/datatypes/MissionEnums.h"

#include <cstdint>

namespace Game {

class MissionData {
public:
    explicit MissionData(MissionType type) : _type(type) {}

    MissionType Type() const { return _type; }
    MissionState State() const { return _state; }
    void SetState(MissionState state) { _state = state; }
    int32_t Iteration() const { return _iteration; }
    void SetIteration(int32_t iteration) { _iteration = iteration; }
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    int32_t GoalValue() const { return _goalValue; }
    void SetGoalValue(int32_t goal) { _goalValue = goal; }
    int64_t Rewards() const { return _rewards; }
    void SetRewards(int64_t rewards) { _rewards = rewards; }

    /// Value over goal; 0 while there is no goal.
    float Progress() const { return _goalValue == 0 ? 0.0f : static_cast<float>(_value) / static_cast<float>(_goalValue); }
    /// Everything but the type.
    void CopyFrom(const MissionData& source);
    void IncrementValue() {
        if (_value < INT32_MAX) ++_value;
    }
    void ResetValue() { _value = 0; }
    void Activate(int32_t goalValue) {
        _value = 0;
        _goalValue = goalValue;
        _state = MissionState::Active;
    }
    void Activate() { _state = MissionState::Active; }
    void Cooldown() { _state = MissionState::Cooldown; }
    void Complete() {
        _state = MissionState::Completed;
        _value = _goalValue;
    }
    /// Value, goal and rewards stay as they were.
    void Claim() {
        _state = MissionState::Disabled;
        ++_iteration;
    }
    void Disable() {
        _value = 0;
        _goalValue = 0;
        _state = MissionState::Disabled;
        ++_iteration;
    }

private:
    MissionType _type;
    MissionState _state = MissionState::Disabled;
    int32_t _iteration = 0;
    int32_t _value = 0;
    int32_t _goalValue = 0;
    int64_t _rewards = 0;
};

}  // namespace Game
