/*
 * Picks the chest opening that wins the best prize, draws gem amounts, and turns the authored
 * rounding and format tables into the framework's rule objects. The load-time check builds those
 * same objects, so a table the framework rejects is reported while the settings are read.
 */
#include "game/foundation/settings/ChestRoomSettings.h"

#include "game/foundation/settings/EconomyRules.h"
#include <stdexcept>

namespace Game {

// Openings count from 1 and iterations from 0. Iteration 0 has its own winning opening; with an
// empty list no later iteration has a best prize.
bool ChestRoomSettings::IsBestPrize(int iteration, int opening) const {
    if (iteration <= 0 || _bestPrizeWinIndices.empty()) return iteration <= 0 && opening == _firstIterationWinIndex;
    const auto size = static_cast<int>(_bestPrizeWinIndices.size());
    // The list repeats, indexed by the iteration itself: with {2, 5, 3}, iteration 1 wins at
    // opening 5, iteration 2 at 3, and iteration 3 wraps round to 2. The first entry is thus first
    // used when the iteration equals the list's size.
    return opening == _bestPrizeWinIndices[static_cast<size_t>(iteration % size)];
}

// The reward type is ignored: whatever is asked for, the amount comes from the gem range.
int32_t ChestRoomSettings::GetRegularPrizeValue(RewardType, qv::Random& generator) const {
    return Zelmo::IntRange{_gemsRegularPrizeRange.Min, _gemsRegularPrizeRange.Max}.GetRandomValue(generator);
}

int32_t ChestRoomSettings::GetBestPrizeValue(RewardType, qv::Random& generator) const {
    return Zelmo::IntRange{_gemsBestPrizeRange.Min, _gemsBestPrizeRange.Max}.GetRandomValue(generator);
}

// Builds a new formatter on each call, keeping the authored order of the rows.
Zelmo::LongFormatter ChestRoomSettings::Formatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : GemsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

Zelmo::LongRoundingRule ChestRoomSettings::RoundingRule() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : GemsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules));
}

void ChestRoomSettings::Check(qv::RecordReader& reader) const {
    reader.Require(ClaimMultiplier >= 1, "ClaimMultiplier", "must be at least 1");
    reader.Require(HideDelay >= 0, "HideDelay", "must not be negative");
    reader.Require(ClickCooldownTime >= 0, "ClickCooldownTime", "must not be negative");
    reader.Require(FireworksLifetime > 0, "FireworksLifetime", "must be above 0 seconds");
    reader.Require(TotalChests >= 1, "TotalChests", "must be at least 1");
    reader.Require(KeysForOpenRoom >= 1, "KeysForOpenRoom", "must be at least 1");
    // With 9 chests and 3 keys to open the room, 6 chests remain: 2 or 3 keys a video pass the
    // next check, 4 fail because 6 % 4 is 2.
    reader.Require(KeysFromRewardedVideo >= 1, "KeysFromRewardedVideo", "must be at least 1");
    // Keys left over once every chest is open would leave the room with no button to go on.
    reader.Require(TotalChests >= KeysForOpenRoom && (TotalChests - KeysForOpenRoom) % KeysFromRewardedVideo == 0,
                   "KeysFromRewardedVideo", "chests must be KeysForOpenRoom plus a whole number of KeysFromRewardedVideo");
    reader.Require(_gemsRegularPrizeRange.Min >= 1 && _gemsRegularPrizeRange.Min <= _gemsRegularPrizeRange.Max,
                   "_gemsRegularPrizeRange", "must run from at least 1 up to Max");
    reader.Require(_gemsBestPrizeRange.Min >= 1 && _gemsBestPrizeRange.Min <= _gemsBestPrizeRange.Max,
                   "_gemsBestPrizeRange", "must run from at least 1 up to Max");
    // An opening beyond the last chest could not be reached, and its iteration would pass without
    // a best prize.
    reader.Require(_firstIterationWinIndex >= 1 && _firstIterationWinIndex <= TotalChests, "_firstIterationWinIndex",
                   "must be an opening from 1 to TotalChests");
    for (size_t i = 0; i < _bestPrizeWinIndices.size(); ++i)
        reader.Require(_bestPrizeWinIndices[i] >= 1 && _bestPrizeWinIndices[i] <= TotalChests,
                       "_bestPrizeWinIndices[" + std::to_string(i) + "]", "must be an opening from 1 to TotalChests");
    // Starts at 1 to compare each row with the one before. Equal thresholds fail too: 1000, 100, 0
    // passes, 1000, 1000 does not.
    for (size_t i = 1; i < GemsRoundingRule.size(); ++i)
        reader.Require(GemsRoundingRule[i].MinValue < GemsRoundingRule[i - 1].MinValue,
                       "GemsRoundingRule[" + std::to_string(i) + "].MinValue", "rules must run from the largest MinValue down");
    for (size_t i = 1; i < GemsFormatter.size(); ++i)
        reader.Require(GemsFormatter[i].MinValue < GemsFormatter[i - 1].MinValue,
                       "GemsFormatter[" + std::to_string(i) + "].MinValue", "rules must run from the largest MinValue down");
    // Validation reports a bad table by throwing; the catch turns that into a reader failure
    // carrying the same message.
    try {
        RoundingRule().Validate("GemsRoundingRule");
        Formatter().Validate("GemsFormatter");
    } catch (const std::invalid_argument& e) {
        reader.Fail(e.what());
    }
    RequireRoundingShownByFormatter(reader, "GemsRoundingRule", GemsRoundingRule, "GemsFormatter", GemsFormatter);
}

}  // namespace Game
