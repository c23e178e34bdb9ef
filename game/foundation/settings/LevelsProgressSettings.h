#pragma once
// The level-progress bar between levels: which levels it shows and the sprites of its points.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <cstdint>
#include <string>

namespace Game {

struct LevelsProgressSettings {
    /// Level number (from 0) from which the bar shows.
    int32_t AvailableFromLevel = 0;
    /// Points in the bar; at least 1.
    int32_t LevelsInBar = 5;
    /// Radians a second of the current point's pulse.
    float PulseSpeed = 4;
    /// Scale added at the pulse's peak; 0 keeps it still.
    float PulseAmplitude = 0.12f;
    /// Sprite names under sprites/.
    std::string _regularPointNormal = "point_regular";
    std::string _regularPointActive = "point_regular_current";
    std::string _bossPointNormal = "point_boss";
    std::string _bossPointActive = "point_boss_current";
    std::string _bonusPointNormal = "point_bonus";
    std::string _bonusPointActive = "point_bonus_current";
    std::string _gymPointNormal = "point_gym";
    std::string _gymPointActive = "point_gym_current";
    QV_FIELDS(LevelsProgressSettings, AvailableFromLevel, LevelsInBar, PulseSpeed, PulseAmplitude, _regularPointNormal, _regularPointActive, _bossPointNormal, _bossPointActive, _bonusPointNormal, _bonusPointActive, _gymPointNormal, _gymPointActive);

    /// The point of a level of that type: its active form for the current level.
    const std::string& GetPointSprite(LevelType type, bool isCurrent) const {
        switch (type) {
        case LevelType::Bonus: return isCurrent ? _bonusPointActive : _bonusPointNormal;
        case LevelType::Gym: return isCurrent ? _gymPointActive : _gymPointNormal;
        case LevelType::Boss: return isCurrent ? _bossPointActive : _bossPointNormal;
        default: return isCurrent ? _regularPointActive : _regularPointNormal;
        }
    }
    void Check(qv::RecordReader& reader) const { reader.Require(LevelsInBar >= 1, "LevelsInBar", "must be at least 1"); }
};

}  // namespace Game
