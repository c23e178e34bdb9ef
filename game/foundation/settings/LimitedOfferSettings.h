#pragma once
// The limited offer: when it shows, how long it lasts and what it gives.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cstdint>

namespace Game {

struct LimitedOfferSettings {
    bool IsAvailableInEditor = false;
    int32_t AvailableFromLevel = 2;
    int32_t TimerInSeconds = 0;
    /// Seconds.
    float PopupHideDelay = 0;
    float GemsRewardsMultiplier = 0;
    int32_t MonsterIndex = 0;
    int32_t HatsAmount = 0;
    std::vector<FormatRuleData> RewardsFormatter;
    std::vector<RoundingRuleData> RewardsRoundingRule;
    /// The hat shop's skin type by number (0: hat).
    int32_t SkinType = 0;
    /// The hat shop's rarity by number (0: common, 1: premium).
    int32_t SkinRarity = 0;
    QV_FIELDS(LimitedOfferSettings, IsAvailableInEditor, AvailableFromLevel, TimerInSeconds, PopupHideDelay, GemsRewardsMultiplier, MonsterIndex, HatsAmount, RewardsFormatter, RewardsRoundingRule, SkinType, SkinRarity);
};

}  // namespace Game
