#pragma once
// The economy of the squad's power upgrade: multipliers by upgrade level, the walls' range, and prices.
// Read from content/settings/UpgradesSettings.json; every rule below is checked on reading and named with
// its file and field.
//
//     auto settings = qv::ReadRecordFile<Game::UpgradesSettings>(path);
//     settings.MaxBaseMultiplier();          // 1.2 + 0.2 * 9 = 3.0
#include "engine/serialization/Record.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

/// From the largest MinValue down: amounts at or above MinValue are cut down to a multiple of Divider.
struct RoundingRuleData {
    int64_t MinValue = 0;
    int64_t Divider = 1;
    QV_FIELDS(RoundingRuleData, MinValue, Divider);
};

/// From the largest MinValue down: amounts at or above MinValue are divided by Divider and shown by Format.
struct FormatRuleData {
    int64_t MinValue = 0;
    float Divider = 1;
    std::string Format = "{0:0}";
    QV_FIELDS(FormatRuleData, MinValue, Divider, Format);
};

struct UpgradesSettings {
    /// Level number (from 0) from which a missing price may be paid by a rewarded video.
    int32_t MinLevelForAds = 3;
    std::vector<FormatRuleData> PriceFormatter;
    std::vector<RoundingRuleData> RoundRule;
    /// Gems a power upgrade costs per unit of its multiplier; too low makes upgrades free after rounding.
    float PowerPriceBase = 100;
    /// Number of multiplier walls; must equal the walls settings' TotalWalls, or walls show no value.
    int32_t TotalMultipliers = 10;
    /// The first wall's multiplier; a multiple of MultiplierStep, or walls stop matching the earned target.
    float MinBaseMultiplier = 1.2f;
    /// Multiplier between walls and per upgrade level; a multiple of 0.1 above 0.
    float MultiplierStep = 0.2f;
    /// Level number and counter from which the tutorial hand points at the upgrade button.
    int32_t MinLevelForHand = 3;
    int32_t MinCounterForHand = 0;
    /// Reference units and reference units a second of the hand's sway.
    float HandMaxOffset = 0;
    float HandMovingSpeed = 0;

    QV_FIELDS(UpgradesSettings, MinLevelForAds, PriceFormatter, RoundRule, PowerPriceBase, TotalMultipliers, MinBaseMultiplier,
              MultiplierStep, MinLevelForHand, MinCounterForHand, HandMaxOffset, HandMovingSpeed);

    float MaxBaseMultiplier() const { return MinBaseMultiplier + MultiplierStep * static_cast<float>(TotalMultipliers - 1); }
    float MultipliersLength() const { return MultiplierStep * static_cast<float>(TotalMultipliers - 1); }
    Zelmo::LongRoundingRule RoundingRule() const;
    Zelmo::LongFormatter Formatter() const;

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
