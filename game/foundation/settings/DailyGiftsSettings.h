#pragma once
// The week of daily gifts: how long the chain is, what each day pays and what the large gift of its last day
// is, read from content/settings/DailyGiftsSettings.json.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cstdint>
#include <vector>

namespace Game {

struct DailyGiftsSettings {
    /// Lets the gifts run inside the authoring editor of a non-release build.
    bool IsAvailableInEditor = false;
    /// Enables the debug keys (G: next day, L: the last day).
    bool IsDebugMode = false;
    /// The player's level number (from 0, as saved) from which the gifts run.
    int32_t AvailableFromLevel = 1;
    /// Days in the chain; the last one pays the large gift. The popup has one item a day.
    int32_t DaysForLargeGift = 7;
    /// The large gift's monster is the first one not owned in the unlock queue from this index on.
    int32_t MonsterIndex = 0;
    /// Seconds of scaled time between a gem claim and the popup closing.
    float HidePopupDelay = 0.5f;
    std::vector<RoundingRuleData> RewardsRoundingRule;
    std::vector<FormatRuleData> RewardsFormatter;
    /// Factor of the doubled reward.
    float ClaimMultiplier = 2;
    /// Gems of each day as a factor of the next power upgrade's price, day one first. A day past the end
    /// takes the last entry.
    std::vector<float> Rewards;
    /// The large gift's hats: the first Locked one of this type and rarity from SkinStartIndex on.
    int32_t SkinStartIndex = 0;
    /// The hat shop's skin type by number (0: hat).
    int32_t SkinType = 0;
    /// The hat shop's rarity by number (0: common, 1: premium).
    int32_t SkinRarity = 0;
    /// The sway of today's item: radians a second of unscaled time, and degrees either side.
    float ShakeSpeed = 6;
    float ShakeAmplitude = 6;
    QV_FIELDS(DailyGiftsSettings, IsAvailableInEditor, IsDebugMode, AvailableFromLevel, DaysForLargeGift, MonsterIndex,
              HidePopupDelay, RewardsRoundingRule, RewardsFormatter, ClaimMultiplier, Rewards, SkinStartIndex, SkinType,
              SkinRarity, ShakeSpeed, ShakeAmplitude);

    void Check(qv::RecordReader& reader) const {
        reader.Require(AvailableFromLevel >= 1, "AvailableFromLevel", "must be at least 1");
        reader.Require(DaysForLargeGift == 7, "DaysForLargeGift", "the gifts run 7 days: the popup has seven items");
        reader.Require(MonsterIndex >= 0, "MonsterIndex", "must not be negative");
        reader.Require(HidePopupDelay >= 0, "HidePopupDelay", "must not be negative");
        reader.Require(ClaimMultiplier >= 1, "ClaimMultiplier", "must be at least 1");
        reader.Require(static_cast<int32_t>(Rewards.size()) == DaysForLargeGift, "Rewards",
                       "needs one factor for each day of the chain");
        bool positive = true;
        for (float factor : Rewards) positive = positive && factor > 0;
        reader.Require(positive, "Rewards", "every factor must be above 0, or the day pays nothing");
        reader.Require(SkinStartIndex >= 0, "SkinStartIndex", "must not be negative");
        reader.Require(SkinType == 0, "SkinType", "must be 0 (hat), the only skin type");
        reader.Require(SkinRarity == 0 || SkinRarity == 1, "SkinRarity", "must be 0 (common) or 1 (premium)");
        reader.Require(ShakeSpeed >= 0, "ShakeSpeed", "must not be negative");
        reader.Require(ShakeAmplitude >= 0 && ShakeAmplitude <= 45, "ShakeAmplitude", "must lie between 0 and 45 degrees");
    }
};

}  // namespace Game
