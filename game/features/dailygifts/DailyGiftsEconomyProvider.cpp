/*
 * Turns the day's factor and the current base price into gems. DayAmount gives the whole,
 * unrounded amount, the public getters choose the day and any multiplier, and Round comes last in
 * each of them.
 */
#include "game/features/dailygifts/DailyGiftsEconomyProvider.h"

#include "engine/math/Math.h"
#include "framework/formatters/RoundingRule.h"

#include <algorithm>
#include <vector>

namespace Game {

int64_t DailyGiftsEconomyProvider::DayAmount(int index) const {
    if (_settings.Rewards.empty()) return 0;
    const int last = static_cast<int>(_settings.Rewards.size()) - 1;
    // With 7 entries, index 9 reads entry 6 and index -1 reads entry 0.
    const float factor = _settings.Rewards[static_cast<size_t>(std::clamp(index, 0, last))];
    // Single precision and truncation, as every reward of the game.
    return qv::SaturatingCast<int64_t>(factor * static_cast<float>(_upgrades.GetBasePrice()));
}

int64_t DailyGiftsEconomyProvider::Round(int64_t amount) const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : _settings.RewardsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules)).Round(amount);
}

// DaysChain counts from 1 and the entries from 0; a chain of 0 gives -1, which is clamped to the
// first entry.
int64_t DailyGiftsEconomyProvider::GetDailyRewards() const { return Round(DayAmount(_model.DaysChain() - 1)); }

int64_t DailyGiftsEconomyProvider::GetLastDayRewards() const { return Round(DayAmount(LastDayIndex)); }

int64_t DailyGiftsEconomyProvider::GetDailyRewardsMultiplied() const {
    // It multiplies the unrounded amount, so the result may differ from GetDailyRewards times the
    // multiplier. A factor of 0.5 and a price of 25 give 12, and a multiplier of 3 then gives 36,
    // not 37.
    const float amount = _settings.ClaimMultiplier * static_cast<float>(DayAmount(_model.DaysChain() - 1));
    return Round(qv::SaturatingCast<int64_t>(amount));
}

Zelmo::LongFormatter DailyGiftsEconomyProvider::RewardsFormatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : _settings.RewardsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

}  // namespace Game
