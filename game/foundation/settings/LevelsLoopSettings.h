#pragma once
// How level numbers map to level types. The default loop places boss, bonus and gym levels at fixed
// positions of fixed cycles; the advanced loop plays authored lists of level types.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <vector>

namespace Game {

/// Positions are within a cycle, from 0. Boss and bonus must be the last two of a regular cycle, and a gym
/// cycle must hold two regular cycles and the gym level, or indices get gaps and repeats.
struct DefaultLevelsLoopSettings {
    int32_t CycleSize = 6;
    /// Regular levels that share one environment.
    int32_t RegularLevelsCycle = 4;
    int32_t FirstGymCycleSize = 7;
    int32_t GymCycleSize = 13;
    int32_t BossLevelIndex = 4;
    int32_t BonusLevelIndex = 5;
    int32_t FirstGymLevelIndex = 6;
    int32_t SecondGymLevelIndex = 19;
    QV_FIELDS(DefaultLevelsLoopSettings, CycleSize, RegularLevelsCycle, FirstGymCycleSize, GymCycleSize, BossLevelIndex,
              BonusLevelIndex, FirstGymLevelIndex, SecondGymLevelIndex);

    void Check(qv::RecordReader& reader) const {
        reader.Require(CycleSize > 0, "CycleSize", "must be at least 1");
        reader.Require(GymCycleSize > 0, "GymCycleSize", "must be at least 1");
        reader.Require(RegularLevelsCycle > 0, "RegularLevelsCycle", "must be at least 1");
    }
};

struct AdvancedLevelsLoopSettings {
    int32_t FirstCycleRepeatCount = 3;
    std::vector<LevelType> FirstCycle;
    /// Played for ever after the first cycle's repeats; must not be empty.
    std::vector<LevelType> SecondCycle;
    int32_t RegularLevelsCycle = 3;
    QV_FIELDS(AdvancedLevelsLoopSettings, FirstCycleRepeatCount, FirstCycle, SecondCycle, RegularLevelsCycle);

    int32_t FirstCycleLevelsCount() const { return static_cast<int32_t>(FirstCycle.size()) * FirstCycleRepeatCount; }

    void Check(qv::RecordReader& reader) const {
        reader.Require(!SecondCycle.empty(), "SecondCycle", "must hold at least one level type");
        reader.Require(FirstCycleRepeatCount >= 0, "FirstCycleRepeatCount", "must not be negative");
        reader.Require(RegularLevelsCycle > 0, "RegularLevelsCycle", "must be at least 1");
        for (const auto* cycle : {&FirstCycle, &SecondCycle})
            for (LevelType type : *cycle)
            {
                const char* field = cycle == &FirstCycle ? "FirstCycle" : "SecondCycle";
                reader.Require(type != LevelType::Unknown, field, "must not hold Unknown, which has no levels");
                // Creative levels are built in the editor and never looped: their list has no loop step.
                reader.Require(type != LevelType::Creative, field, "must not hold Creative, which is never played in the loop");
            }
    }
};

}  // namespace Game
