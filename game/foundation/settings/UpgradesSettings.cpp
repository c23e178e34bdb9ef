/*
 * Turns the price rule lists from the settings into the framework's rounding and formatting
 * objects, and validates the settings. Both builders copy the lists into a new object on each
 * call, so a result does not follow later edits. Check goes through the same builders, so prices
 * are tested with the rounding that RoundingRule() really gives.
 */
#include "game/foundation/settings/UpgradesSettings.h"

#include "engine/math/Math.h"
#include "game/foundation/settings/EconomyRules.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {
/// Whether `value` is a whole number of tenths-grid `step`, within float noise.
bool IsMultipleOf(float value, float step) {
    // The negated test turns away NaN as well as zero and negative steps, before the division.
    if (!(step > 0)) return false;
    // 1.2f / 0.2f gives roughly 6.0000001, which the tolerance accepts; 0.25f / 0.1f gives 2.5 and
    // fails.
    const double ratio = static_cast<double>(value) / static_cast<double>(step);
    return std::fabs(ratio - std::round(ratio)) < 1e-3;
}
}  // namespace

Zelmo::LongRoundingRule UpgradesSettings::RoundingRule() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : RoundRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules));
}

Zelmo::LongFormatter UpgradesSettings::Formatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : PriceFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

void UpgradesSettings::Check(qv::RecordReader& reader) const {
    reader.Require(TotalMultipliers >= 1, "TotalMultipliers", "must be at least 1");
    reader.Require(MultiplierStep > 0 && IsMultipleOf(MultiplierStep, 0.1f), "MultiplierStep", "must be a multiple of 0.1 above 0");
    reader.Require(MinBaseMultiplier > 0 && IsMultipleOf(MinBaseMultiplier, MultiplierStep), "MinBaseMultiplier",
                   "must be a multiple of MultiplierStep above 0");
    reader.Require(PowerPriceBase > 0, "PowerPriceBase", "must be above 0");
    RequirePriceRules(reader, RoundRule, PriceFormatter, RoundingRule(), Formatter());
    // The cheapest upgrade must still cost something once rounded.
    const float firstMultiplier = static_cast<float>(qv::RoundToInt((MinBaseMultiplier + MultiplierStep) * 10.0f)) / 10.0f;
    // With the defaults, 1.2 + 0.2 snaps to 14 tenths, so 1.4 * 100 gives about 140 before the
    // rules cut it down.
    const auto firstPrice = RoundingRule().Round(qv::SaturatingCast<int64_t>(firstMultiplier * PowerPriceBase));
    reader.Require(firstPrice >= 1, "PowerPriceBase", "gives a first price below 1 after rounding");
}

}  // namespace Game
