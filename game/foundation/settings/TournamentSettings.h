#pragma once
// The tournament: when it runs and for how long, the bots it sets against the player and how they gain
// stars, the stars of each level type, the rewards of each place and the look of its leaderboard. Read from
// content/settings/TournamentSettings.json; the rules below are checked on reading.
//
// The root context writes the three switches at start: the tournament on, its debug timing off, and its
// cooldowns as the remote value "TournamentNoCooldown" says.
//
//     int stars = settings.GetStarsForLevel(LevelType::Boss);
//     int hours = settings.CooldownHours();                 // 0 while cooldowns are disabled
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/SkinEnums.h"
#include "game/foundation/datatypes/TournamentEnums.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class TournamentItemView;

/// The stars the player gets for completing a level of one type.
struct StarsRewardData {
    Game::LevelType LevelType = Game::LevelType::Regular;
    int32_t Stars = 0;
    QV_FIELDS(StarsRewardData, LevelType, Stars);
};

/// One group of bots, generated together at each tournament's start.
struct BotsSettings {
    int32_t BotsCount = 0;
    /// Each bot starts with one of these, picked at random.
    std::vector<int32_t> InitialStarsValues;
    /// Each bot's daily quota is one of these, picked at random.
    std::vector<int32_t> StarsPerDay;
    TournamentParticipantType Type = TournamentParticipantType::BotPassive;
    QV_FIELDS(BotsSettings, BotsCount, InitialStarsValues, StarsPerDay, Type);
};

struct TournamentSettings {
    /// The tournament is bound only when set.
    bool IsEnabled = false;
    /// Debug timing (minutes instead of hours) and the debug keys.
    bool IsDebugMode = false;
    /// Every cooldown between two tournaments is 0.
    bool IsCooldownDisabled = false;
    /// The player's level number (from 0, as saved) from which tournaments run.
    int32_t AvailableFromLevel = 1;
    /// Gem amounts in the popups.
    std::vector<FormatRuleData> PriceFormatter;
    /// Rounds the gems of each place.
    std::vector<RoundingRuleData> RoundRule;
    /// Hours of one tournament, counted from the local midnight it starts at; a whole number of days.
    int32_t DurationHours = 72;
    /// Minutes of one tournament in debug mode.
    int32_t DebugDurationMinutes = 10;
    /// Minutes of the cooldown in debug mode; read through DebugCooldownMinutes.
    int32_t _debugCooldownMinutes = 5;
    /// Hours of the cooldown after a claim, counted from that day's midnight; a whole number of days. Read
    /// through CooldownHours.
    int32_t _cooldownHours = 24;
    std::vector<StarsRewardData> StarsForLevel;
    /// The bot groups, in the order they are generated.
    std::vector<Game::BotsSettings> BotsSettings;
    /// Text ids of the bots' names (the localisation table holds each name in every language).
    std::vector<std::string> NamesList;
    /// Seconds of scaled time of the heads-up button's place count and star animation.
    float PlaceTweenDelay = 0.3f;
    float PlaceTweenDuration = 0.6f;
    float StarsDelay = 0.3f;
    /// One row of the leaderboard.
    Zelmo::Template<TournamentItemView> TournamentItemPrefab;
    /// Sprites shown instead of a gem amount on the first rows; as many top places win a skin.
    std::vector<std::string> BigRewardIcons;
    qv::Vec4 PlayerMarkColor{1};
    qv::Vec4 PlayerBackgroundColor{1};
    qv::Vec4 BotMarkColor{1};
    qv::Vec4 BotBackgroundColor{1};
    /// Reference units between the top of the leaderboard and the player's row after its scroll.
    float ScrollOffsetY = 0;
    /// Seconds of scaled time of the leaderboard's scroll to the player's row.
    float ScrollDuration = 0.6f;
    /// Seconds of scaled time between a claim and the result popup closing.
    float HideDelay = 0.8f;
    /// Rows of the result popup.
    int32_t WinnersCountToShow = 3;
    /// Gems of each place as a factor of the next power upgrade's price, the first place first; one entry
    /// for every participant.
    std::vector<float> UpgradePriceMultipliers;
    /// Factor of the reward claimed with a video.
    float AdsRewardMultiplier = 2;
    /// The top places' hat: the first Locked one of this type and rarity from SkinStartIndex on.
    int32_t SkinStartIndex = 0;
    Game::SkinType SkinType = Game::SkinType::Hat;
    Game::SkinRarity SkinRarity = Game::SkinRarity::Common;
    /// The bots catch up each time the player has completed this many levels.
    int32_t LevelCountForBotsReward = 3;
    /// Stars a bot gets at a catch-up.
    int32_t BotsStarsReward = 2;
    /// Share (0 to 1) of the qualifying bots that catch up.
    float BotsPercentForReward = 0.5f;
    QV_FIELDS(TournamentSettings, IsEnabled, IsDebugMode, IsCooldownDisabled, AvailableFromLevel, PriceFormatter, RoundRule,
              DurationHours, DebugDurationMinutes, _debugCooldownMinutes, _cooldownHours, StarsForLevel, BotsSettings,
              NamesList, PlaceTweenDelay, PlaceTweenDuration, StarsDelay, TournamentItemPrefab, BigRewardIcons,
              PlayerMarkColor, PlayerBackgroundColor, BotMarkColor, BotBackgroundColor, ScrollOffsetY, ScrollDuration,
              HideDelay, WinnersCountToShow, UpgradePriceMultipliers, AdsRewardMultiplier, SkinStartIndex, SkinType,
              SkinRarity, LevelCountForBotsReward, BotsStarsReward, BotsPercentForReward);

    /// 0 while cooldowns are disabled.
    int32_t CooldownHours() const { return IsCooldownDisabled ? 0 : _cooldownHours; }
    int32_t DebugCooldownMinutes() const { return IsCooldownDisabled ? 0 : _debugCooldownMinutes; }
    /// The stars of the first entry for the type. A type with no entry earns none: the check on reading
    /// makes every playable type have one.
    int32_t GetStarsForLevel(LevelType type) const;
    /// Bots of every group together.
    int32_t TotalBots() const;
    Zelmo::LongFormatter Formatter() const;
    Zelmo::LongRoundingRule RoundingRule() const;

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
