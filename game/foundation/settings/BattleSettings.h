#pragma once
// Timing and damage of arena battles. Seconds are scaled time.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace Game {

struct BattleSettings {
    float BattleDelay = 0;
    /// Must outlast the enemies' shot, or the hero falls before it is hit.
    float HeroLoosingDelay = 0;
    /// MaxShotDelay + RotationDuration + ShotDelay + ShotDuration must stay below PauseDelay, or turns overlap.
    float MaxShotDelay = 0;
    float PauseDelay = 0;
    float ReviveDelay = 0;
    float ShotDuration = 0;
    float ShotDelay = 0;
    /// World units.
    float ShotHeight = 0;
    float ShotHitOffset = 0;
    /// Health a hit takes.
    float RegularDamageValue = 0;
    float FirstLevelDamageValue = 0;
    float RotationDuration = 0;
    /// Gym damage by the attacker's size; a size without an entry deals the regular damage.
    std::vector<float> GymDamageCoefficients;
    QV_FIELDS(BattleSettings, BattleDelay, HeroLoosingDelay, MaxShotDelay, PauseDelay, ReviveDelay, ShotDuration, ShotDelay,
              ShotHeight, ShotHitOffset, RegularDamageValue, FirstLevelDamageValue, RotationDuration, GymDamageCoefficients);

    float GetDamage(int level, LevelType type, MonsterSize size) const {
        if (level == 0) return FirstLevelDamageValue;
        const auto index = static_cast<size_t>(size);
        const float coefficient = type == LevelType::Gym && index < GymDamageCoefficients.size() ? GymDamageCoefficients[index] : 1.0f;
        return RegularDamageValue * coefficient;
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(MaxShotDelay + RotationDuration + ShotDelay + ShotDuration < PauseDelay || PauseDelay == 0, "PauseDelay",
                       "must exceed MaxShotDelay + RotationDuration + ShotDelay + ShotDuration");
    }
};

}  // namespace Game
