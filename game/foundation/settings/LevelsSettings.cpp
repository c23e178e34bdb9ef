/*
 * Finds, edits and names levels in the per-type lists. Lookups go through Levels(), so a new level
 * type needs a case there first.
 */
#include "game/foundation/settings/LevelsSettings.h"

#include <fmt/format.h>

namespace Game {

std::vector<LevelData>* LevelsSettings::Levels(LevelType type) {
    // Reuses the const overload's switch; casting const away is allowed because this object is not
    // const.
    return const_cast<std::vector<LevelData>*>(static_cast<const LevelsSettings*>(this)->Levels(type));
}

const std::vector<LevelData>* LevelsSettings::Levels(LevelType type) const {
    switch (type) {
    case LevelType::Regular: return &RegularLevels;
    case LevelType::Bonus: return &BonusLevels;
    case LevelType::Creative: return &CreativeLevels;
    case LevelType::Boss: return &BossLevels;
    case LevelType::Gym: return &GymLevels;
    default: return nullptr;
    }
}

void LevelsSettings::SaveLevelByID(const LevelData& level, LevelType type, int32_t id) {
    std::vector<LevelData>* levels = Levels(type);
    if (!levels) return;
    // Matches on the id argument while the stored level keeps its own ID, so the two must agree
    // for a later save to find it.
    for (LevelData& existing : *levels) {
        if (existing.ID == id) {
            existing = level;
            return;
        }
    }
    levels->push_back(level);
}

void LevelsSettings::UpdateNames() {
    // Each type listed has a list; Unknown would make Levels() return null and break the
    // dereference below.
    for (LevelType type : {LevelType::Regular, LevelType::Bonus, LevelType::Creative, LevelType::Boss, LevelType::Gym})
        for (LevelData& level : *Levels(type)) level.Name = fmt::format("Level_{}", level.ID);
}

void LevelsSettings::Check(qv::RecordReader& reader) const {
    reader.Require(RegularLoopStep > 0, "RegularLoopStep", "must be at least 1");
    reader.Require(BonusLoopStep > 0, "BonusLoopStep", "must be at least 1");
    reader.Require(BossLoopStep > 0, "BossLoopStep", "must be at least 1");
    reader.Require(GymLoopStep > 0, "GymLoopStep", "must be at least 1");
}

}  // namespace Game
