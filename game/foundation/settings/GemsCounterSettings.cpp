/*
 * Turns the authored balance rules into a Zelmo::LongFormatter, built anew on each call with the
 * rules in their authored order.
 */
#include "game/foundation/settings/GemsCounterSettings.h"

namespace Game {

Zelmo::LongFormatter GemsCounterSettings::Formatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : BalanceFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

}  // namespace Game
