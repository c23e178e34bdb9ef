#pragma once
// The gems balance between levels.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "game/foundation/settings/UpgradesSettings.h"

namespace Game {

struct GemsCounterSettings {
    /// Seconds of a balance count, unscaled.
    float ChangeDuration = 0;
    /// Seconds.
    float IconPulseDuration = 0;
    Zelmo::AnimationCurve IconPulseCurve;
    /// Short texts of large balances; empty shows plain digits.
    std::vector<FormatRuleData> BalanceFormatter;
    QV_FIELDS(GemsCounterSettings, ChangeDuration, IconPulseDuration, IconPulseCurve, BalanceFormatter);

    Zelmo::LongFormatter Formatter() const;
};

}  // namespace Game
