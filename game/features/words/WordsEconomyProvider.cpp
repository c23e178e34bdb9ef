/*
 * Computes the gem prize and builds the formatter that prints it. Both take their rules from the
 * settings anew on every call, so a changed rule or upgrade price counts from the next call.
 */
#include "game/features/words/WordsEconomyProvider.h"

#include "engine/math/Math.h"
#include "framework/formatters/RoundingRule.h"

#include <vector>

namespace Game {

int64_t WordsEconomyProvider::GetRewards() const {
    // Single precision and truncation, as every reward of the game.
    const int64_t amount = qv::SaturatingCast<int64_t>(_settings.RewardFactor * static_cast<float>(_upgrades.GetBasePrice()));
    // The rule rounds a whole number: a factor of 1.5 and a price of 101 give 151.5, which is cut
    // to 151 first.
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : _settings.RewardsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules)).Round(amount);
}

Zelmo::LongFormatter WordsEconomyProvider::RewardsFormatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : _settings.RewardsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

}  // namespace Game
