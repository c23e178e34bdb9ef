#pragma once
// How the companion of a boss level grows with its growth bar. Read from
// content/settings/MonsterGrowthSettings.json.
//
//     settings.IsUpgradeAvailable(MonsterSize::Small, 0.4f);      // true once 0.4 reaches Medium's start
//     view.SetScale(settings.GetMonsterScale(MonsterSize::Medium, 0.5f));
//
// Each size owns a stretch of the bar (ValueRange, whose Min is where the size begins) and the scales the
// companion takes across it (ScaleRange).
#include "engine/serialization/Record.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <string>

namespace Game {

struct ScaleSettings {
    Zelmo::FloatRange ValueRange;
    Zelmo::FloatRange ScaleRange{1, 1};
    QV_FIELDS(ScaleSettings, ValueRange, ScaleRange);
};

struct MonsterGrowthSettings {
    /// Per second: how fast the bar and the companion's scale follow the value.
    float GrowthLerpSpeed = 15;
    /// Share of the whole bar one obstacle hit takes.
    float ObstacleDamagePercent = 0.25f;
    /// sRGB highlight colours of a rising and a falling value.
    std::string UpgradeColor = "#ffe36b";
    std::string DowngradeColor = "#ff4d6d";
    /// Seconds the highlight fades over, and its peak.
    float EffectDuration = 0.35f;
    float EffectValue = 0.8f;
    /// Seconds of scaled time after a size change in which scale changes apply at once and nothing flashes.
    float EffectCooldown = 0.3f;
    ScaleSettings _smallScaleSettings{{0, 0.34f}, {1, 1.25f}};
    ScaleSettings _mediumScaleSettings{{0.34f, 0.67f}, {1, 1.2f}};
    ScaleSettings _largeScaleSettings{{0.67f, 1}, {1, 1.25f}};
    QV_FIELDS(MonsterGrowthSettings, GrowthLerpSpeed, ObstacleDamagePercent, UpgradeColor, DowngradeColor, EffectDuration,
              EffectValue, EffectCooldown, _smallScaleSettings, _mediumScaleSettings, _largeScaleSettings);

    /// Where that size begins on the bar.
    float GetBarProgress(MonsterSize size) const;
    bool IsUpgradeAvailable(MonsterSize size, float value) const;
    bool IsDowngradeAvailable(MonsterSize size, float value) const;
    /// The value's place in the size's value range carried into its scale range; neither is clamped.
    float GetMonsterScale(MonsterSize size, float value) const;
    /// Null for a size that has none.
    const ScaleSettings* GetScaleSettings(MonsterSize size) const;

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
