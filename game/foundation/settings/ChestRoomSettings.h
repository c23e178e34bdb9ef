#pragma once
// The chest room: the keys that open it, its prizes and the look of its rays and wobbling chests. The root
// context writes IsInterstitialEnabled at start (on for Android builds). Read from
// content/settings/ChestRoomSettings.json; the rules below are checked on reading.
//
//     settings.IsBestPrize(visit, opening);          // the opening (from 1) that wins the best prize
//     settings.GetRegularPrizeValue(RewardType::Gems, generator);
#include "engine/math/Random.h"
#include "engine/serialization/Record.h"
#include "framework/datatypes/IntRange.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <string>
#include <vector>

namespace Game {

struct GemsRangeData {
    int32_t Min = 0;
    int32_t Max = 0;
    QV_FIELDS(GemsRangeData, Min, Max);
};

struct ChestRoomSettings {
    /// The room opens inside the editor in builds that are not for players.
    bool IsAvailableInEditor = false;
    /// Leaving the room without having watched a video shows an interstitial.
    bool IsInterstitialEnabled = false;
    /// Factor of the claim paid for a rewarded video.
    float ClaimMultiplier = 3;
    /// Seconds from leaving to the popup's close.
    float HideDelay = 0.6f;
    /// Seconds between two chest openings.
    float ClickCooldownTime = 0.35f;
    /// Degrees a second of the two ray sheets.
    float RaysSpeedA = 12;
    float RaysSpeedB = -18;
    /// Degrees and radians a second of the closed chests' wobble.
    float ShakeAmplitude = 6;
    float ShakeSpeed = 5;
    /// Seconds from the fireworks' launch to their burst.
    float FireworksLifetime = 0.7f;
    /// Keys collected on the track that open the room and that a visit starts with, and the balance a
    /// rewarded video sets.
    int32_t KeysForOpenRoom = 3;
    int32_t KeysFromRewardedVideo = 3;
    std::vector<FormatRuleData> GemsFormatter;
    std::vector<RoundingRuleData> GemsRoundingRule;
    /// Base gems of a regular prize and of the best prize, before the power's multiplier.
    GemsRangeData _gemsRegularPrizeRange;
    GemsRangeData _gemsBestPrizeRange;
    /// The kit sprite of the best prize when it is gems.
    std::string _gemsBestPrizeSprite = "reward_gems";
    /// The opening (from 1) that wins the best prize in the first visit, and in later visits by visit number.
    int32_t _firstIterationWinIndex = 2;
    std::vector<int32_t> _bestPrizeWinIndices;
    /// Chests in the room; keys must open them in whole batches (see Check).
    int32_t TotalChests = 9;
    QV_FIELDS(ChestRoomSettings, IsAvailableInEditor, IsInterstitialEnabled, ClaimMultiplier, HideDelay,
              ClickCooldownTime, RaysSpeedA, RaysSpeedB, ShakeAmplitude, ShakeSpeed, FireworksLifetime, KeysForOpenRoom,
              KeysFromRewardedVideo, GemsFormatter, GemsRoundingRule, _gemsRegularPrizeRange, _gemsBestPrizeRange,
              _gemsBestPrizeSprite, _firstIterationWinIndex, _bestPrizeWinIndices, TotalChests);

    /// Visit 0 wins at _firstIterationWinIndex; visit i at _bestPrizeWinIndices[i mod length].
    bool IsBestPrize(int iteration, int opening) const;
    RewardType GetRegularPrizeType(qv::Random&) const { return RewardType::Gems; }
    RewardType GetBestPrizeType(qv::Random&) const { return RewardType::Gems; }
    int32_t GetRegularPrizeValue(RewardType type, qv::Random& generator) const;
    int32_t GetBestPrizeValue(RewardType type, qv::Random& generator) const;
    /// None: a regular prize keeps the chest's own picture.
    std::string GetRegularPrizeSprite(RewardType) const { return {}; }
    std::string GetBestPrizeSprite(RewardType) const { return _gemsBestPrizeSprite; }
    Zelmo::LongFormatter Formatter() const;
    Zelmo::LongRoundingRule RoundingRule() const;

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
