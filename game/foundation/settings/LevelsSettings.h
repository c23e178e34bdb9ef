#pragma once
// The level lists, one per level type, and the steps by which each replays its non-tutorial levels once
// its list is exhausted. A step coprime to the loop's size visits every level; a step equal to it repeats one.
//
// The scalar fields are read from content/settings/LevelsSettings.json; the lists are filled by the level
// files' loader.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelData.h"

#include <vector>

namespace Game {

struct LevelsSettings {
    /// Chooses the advanced levels service (lists of level types) over the default one (fixed positions).
    bool IsAdvancedLevelsLoop = false;
    int32_t RegularLoopStep = 3;
    int32_t BonusLoopStep = 2;
    int32_t BossLoopStep = 2;
    int32_t GymLoopStep = 2;
    QV_FIELDS(LevelsSettings, IsAdvancedLevelsLoop, RegularLoopStep, BonusLoopStep, BossLoopStep, GymLoopStep);

    std::vector<LevelData> RegularLevels;
    std::vector<LevelData> CreativeLevels;
    std::vector<LevelData> BonusLevels;
    std::vector<LevelData> BossLevels;
    std::vector<LevelData> GymLevels;

    /// The list of a playable type; null for Unknown.
    std::vector<LevelData>* Levels(LevelType type);
    const std::vector<LevelData>* Levels(LevelType type) const;
    /// Replaces the entry with that ID in the type's list, or appends; other types are ignored.
    void SaveLevelByID(const LevelData& level, LevelType type, int32_t id);
    /// Names every level "Level_{ID}".
    void UpdateNames();

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
