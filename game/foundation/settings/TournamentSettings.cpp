/*
 * Answers questions about the tournament's settings and checks them on reading. The lookups are
 * lenient, giving 0 for a level type with no entry and ignoring negative bot counts, and Check
 * supplies the strictness. Many of its rules tie separate lists to one another through the number
 * of participants, which is TotalBots plus the player, so changing a bot group can make the names,
 * multipliers, icons or winner rows invalid.
 */
#include "game/foundation/settings/TournamentSettings.h"

#include "game/foundation/settings/EconomyRules.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Game {

int32_t TournamentSettings::GetStarsForLevel(LevelType type) const {
    for (const StarsRewardData& entry : StarsForLevel)
        if (entry.LevelType == type) return entry.Stars;
    return 0;
}

int32_t TournamentSettings::TotalBots() const {
    // The sum is 64-bit and clamped at the end: two groups of 2,000,000,000 bots give INT32_MAX
    // instead of overflowing. A negative count adds 0, so it can't hide the bots of another group.
    int64_t total = 0;
    for (const Game::BotsSettings& group : BotsSettings) total += std::max(0, group.BotsCount);
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

Zelmo::LongFormatter TournamentSettings::Formatter() const {
    // The rules are copied in file order into a new formatter at every call, so a caller that
    // formats often should keep the result.
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : PriceFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

Zelmo::LongRoundingRule TournamentSettings::RoundingRule() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : RoundRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules));
}

void TournamentSettings::Check(qv::RecordReader& reader) const {
    reader.Require(AvailableFromLevel >= 1, "AvailableFromLevel", "must be at least 1: the first level is the tutorial");
    // A tournament and a cooldown each start at a local midnight; a length of whole days ends them on one too.
    reader.Require(DurationHours > 0 && DurationHours % 24 == 0, "DurationHours", "must be a positive multiple of 24 hours");
    // Unlike the duration, a cooldown may be 0: 0, 24 and 48 pass, while 36 fails.
    reader.Require(_cooldownHours >= 0 && _cooldownHours % 24 == 0, "_cooldownHours", "must be a multiple of 24 hours");
    reader.Require(DebugDurationMinutes > 0, "DebugDurationMinutes", "must be above 0");
    reader.Require(_debugCooldownMinutes >= 0, "_debugCooldownMinutes", "must not be negative");

    // Collects the types seen so far. A repeated type must be refused because GetStarsForLevel
    // stops at the first match and would ignore the later entry.
    std::set<LevelType> starred;
    for (size_t i = 0; i < StarsForLevel.size(); ++i) {
        const std::string field = "StarsForLevel[" + std::to_string(i) + "]";
        reader.Require(starred.insert(StarsForLevel[i].LevelType).second, field + ".LevelType",
                       "names " + std::string(qv::EnumName(StarsForLevel[i].LevelType)) + " a second time");
        reader.Require(StarsForLevel[i].Stars >= 0, field + ".Stars", "must not be negative");
    }
    // A type left out would quietly earn 0 stars in GetStarsForLevel. The list is written by hand,
    // so a new level type that can be played has to be added here too.
    for (LevelType type : {LevelType::Regular, LevelType::Bonus, LevelType::Creative, LevelType::Boss, LevelType::Gym})
        reader.Require(starred.count(type) == 1, "StarsForLevel",
                       "must give the stars of every level type; " + std::string(qv::EnumName(type)) + " has none");

    reader.Require(!BotsSettings.empty(), "BotsSettings", "must hold at least one group of bots");
    for (size_t i = 0; i < BotsSettings.size(); ++i) {
        const Game::BotsSettings& group = BotsSettings[i];
        const std::string field = "BotsSettings[" + std::to_string(i) + "]";
        reader.Require(group.BotsCount >= 1, field + ".BotsCount", "must be at least 1");
        // The player is counted separately as the one extra participant below, so no group may use
        // that type.
        reader.Require(group.Type != TournamentParticipantType::Player, field + ".Type", "must be a kind of bot");
        // Each bot draws one value from this list and one from StarsPerDay, so an empty list would
        // leave nothing to draw.
        reader.Require(!group.InitialStarsValues.empty(), field + ".InitialStarsValues", "must hold at least one value");
        reader.Require(!group.StarsPerDay.empty(), field + ".StarsPerDay", "must hold at least one value");
        for (int32_t stars : group.InitialStarsValues)
            reader.Require(stars >= 0, field + ".InitialStarsValues", "must not hold a negative value");
        for (int32_t stars : group.StarsPerDay)
            reader.Require(stars >= 0, field + ".StarsPerDay", "must not hold a negative value");
    }
    // Widened before adding the player, because TotalBots can return INT32_MAX and adding 1 in 32
    // bits would overflow. Groups of 10 and 9 bots make 20 participants, so at least 20
    // multipliers are needed; extra ones are accepted.
    const int64_t participants = int64_t{TotalBots()} + 1;
    reader.Require(static_cast<int64_t>(UpgradePriceMultipliers.size()) >= participants, "UpgradePriceMultipliers",
                   "needs a factor for every participant: " + std::to_string(participants) + " with the player");
    for (size_t i = 0; i < UpgradePriceMultipliers.size(); ++i)
        reader.Require(UpgradePriceMultipliers[i] >= 0, "UpgradePriceMultipliers[" + std::to_string(i) + "]",
                       "must not be negative");
    // Names are unique within a run until the list is used up; fewer than the bots would repeat at once.
    std::set<std::string> names(NamesList.begin(), NamesList.end());
    // The set drops duplicates, so a size smaller than the list's means that some name occurs
    // twice.
    reader.Require(names.size() == NamesList.size(), "NamesList", "must not name one bot twice");
    reader.Require(static_cast<int64_t>(NamesList.size()) >= TotalBots(), "NamesList", "needs a name for every bot");

    reader.Require(WinnersCountToShow >= 1 && WinnersCountToShow <= participants, "WinnersCountToShow",
                   "must lie between 1 and the number of participants");
    // The list may be empty or shorter than the leaderboard, but each icon stands for a top place,
    // so there can't be more icons than places.
    reader.Require(static_cast<int64_t>(BigRewardIcons.size()) <= participants, "BigRewardIcons",
                   "must not have more icons than participants");
    // At 1 the video leaves the reward as it is; anything lower would make watching one cost gems.
    reader.Require(AdsRewardMultiplier >= 1, "AdsRewardMultiplier", "must be at least 1");
    reader.Require(SkinStartIndex >= 0, "SkinStartIndex", "must not be negative");
    reader.Require(LevelCountForBotsReward >= 1, "LevelCountForBotsReward", "must be at least 1");
    reader.Require(BotsStarsReward >= 0, "BotsStarsReward", "must not be negative");
    reader.Require(BotsPercentForReward >= 0 && BotsPercentForReward <= 1, "BotsPercentForReward", "must lie between 0 and 1");
    reader.Require(PlaceTweenDelay >= 0 && StarsDelay >= 0, "PlaceTweenDelay", "delays must not be negative");
    reader.Require(PlaceTweenDuration > 0, "PlaceTweenDuration", "must be above 0 seconds");
    reader.Require(ScrollDuration > 0, "ScrollDuration", "must be above 0 seconds");
    reader.Require(HideDelay >= 0, "HideDelay", "must not be negative");
    // Passes both the raw rules and the rounding and formatter objects built from them, so the
    // price rules are checked with the same conversions that callers get.
    RequirePriceRules(reader, RoundRule, PriceFormatter, RoundingRule(), Formatter());
}

}  // namespace Game
