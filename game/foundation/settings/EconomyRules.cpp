/*
 * Checks that prices and gem rewards still make sense once rounded and shown, both within one
 * settings file and between files. The single-file checks walk the rounding and format rules
 * together, picking for an amount the rule that applies in each list. The cross-file check
 * rebuilds prices from the upgrades settings and compares other files with them. It needs the
 * upgrades settings to be loaded, while walls, hat shop and daily gifts are checked only when
 * present.
 */
#include "game/foundation/settings/EconomyRules.h"

#include "engine/math/Math.h"
#include "game/foundation/settings/DailyGiftsSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/foundation/settings/WallsSettings.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace Game {

namespace {

/// The rule that applies to `amount`: the first from the largest MinValue down whose MinValue it reaches.
template <class Rule>
const Rule* RuleFor(const std::vector<Rule>& rules, int64_t amount) {
    // Taking the first match is right only for a list sorted from the largest MinValue down. With
    // MinValues 1000 and 0, amount 1500 takes the first rule and 999 the second.
    for (const Rule& rule : rules)
        if (amount >= rule.MinValue) return &rule;
    // Reached for an empty list or an amount below every MinValue; callers must handle null.
    return nullptr;
}

/// The price of a power upgrade at `level` as the upgrades settings make it (multiplier, base, rounding).
int64_t PowerPrice(const UpgradesSettings& upgrades, int level) {
    // The multiplier is rounded to one decimal before it meets the base: 1.0 + 0.12 * 2 = 1.24
    // becomes 12 / 10 = 1.2.
    const float multiplier =
        static_cast<float>(qv::RoundToInt((upgrades.MinBaseMultiplier + upgrades.MultiplierStep * static_cast<float>(level)) * 10.0f)) /
        10.0f;
    return upgrades.RoundingRule().Round(qv::SaturatingCast<int64_t>(multiplier * upgrades.PowerPriceBase));
}

}  // namespace

double ShownStep(const FormatRuleData& rule) {
    const auto colon = rule.Format.find(':');
    // Without a colon, as in "{0}K", the search starts at the beginning, no decimals are counted
    // and the step is the whole divider.
    const auto close = rule.Format.find('}', colon == std::string::npos ? 0 : colon);
    if (close == std::string::npos) return 0;
    int decimals = 0;
    if (colon != std::string::npos && colon < close) {
        const std::string pattern = rule.Format.substr(colon + 1, close - colon - 1);
        // Counts the 0 and # places right after the dot: "{0:0.##}M" with divider 1000000 has two,
        // so the step is 10000.
        if (const auto dot = pattern.find('.'); dot != std::string::npos)
            for (size_t i = dot + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) ++decimals;
    }
    return static_cast<double>(rule.Divider) / std::pow(10.0, decimals);
}

void RequireRoundingShownByFormatter(qv::RecordReader& reader, std::string_view roundField,
                                     const std::vector<RoundingRuleData>& round, std::string_view formatField,
                                     const std::vector<FormatRuleData>& format) {
    // Both rule lists change only at their MinValues: checking every one of them covers every amount.
    std::set<int64_t> edges;
    // Negative MinValues are clamped to 0, so no negative amount is tested; the set drops edges
    // that both lists share.
    for (const auto& rule : round) edges.insert(std::max<int64_t>(0, rule.MinValue));
    for (const auto& rule : format) edges.insert(std::max<int64_t>(0, rule.MinValue));
    for (int64_t amount : edges) {
        const FormatRuleData* shown = RuleFor(format, amount);
        if (!shown) continue;
        const double step = ShownStep(*shown);
        // Also passes over the 0 of a format with no number, and keeps the divisor below at 1 or
        // more.
        if (step <= 1) continue;  // whole gems are shown: any rounding is coarse enough
        const RoundingRuleData* rounding = RuleFor(round, amount);
        // With no rounding rule the amount counts as rounded to single gems, which fails against
        // any step of 2 or more.
        const int64_t divider = rounding ? rounding->Divider : 1;
        const auto wanted = static_cast<int64_t>(std::llround(step));
        // The divider must be a whole multiple of the step: for steps of 100, 1000 passes while 50
        // and 150 fail. A divider of 0 would leave no remainder, so it is ruled out first.
        if (divider > 0 && divider % wanted == 0) continue;
        const std::string field =
            rounding ? fmt::format("{}[{}].Divider", roundField, rounding - round.data()) : std::string(roundField);
        reader.Require(false, field,
                       fmt::format("rounds amounts from {} to {}, finer than {} shows them (steps of {}): rounding must be "
                                   "no finer than the formatter",
                                   amount, divider, formatField, wanted));
    }
}

void RequirePriceRules(qv::RecordReader& reader, const std::vector<RoundingRuleData>& round,
                       const std::vector<FormatRuleData>& format, const Zelmo::LongRoundingRule& rounding,
                       const Zelmo::LongFormatter& formatter) {
    // The strict comparison refuses equal MinValues too, since the second of two equal rules could
    // never be picked.
    for (size_t i = 1; i < round.size(); ++i)
        reader.Require(round[i].MinValue < round[i - 1].MinValue, "RoundRule[" + std::to_string(i) + "].MinValue",
                       "rules must run from the largest MinValue down");
    for (size_t i = 1; i < format.size(); ++i)
        reader.Require(format[i].MinValue < format[i - 1].MinValue, "PriceFormatter[" + std::to_string(i) + "].MinValue",
                       "rules must run from the largest MinValue down");
    // Validate's std::invalid_argument is turned into a failure of the reader, so it is reported
    // like the other broken rules.
    try {
        rounding.Validate("RoundRule");
        formatter.Validate("PriceFormatter");
    } catch (const std::invalid_argument& e) {
        reader.Fail(e.what());
    }
    RequireRoundingShownByFormatter(reader, "RoundRule", round, "PriceFormatter", format);
}

void CheckEconomyAcrossFiles(const SettingsContainer& settings) {
    const auto& upgrades = settings.Get<UpgradesSettings>();
    // Each settings file gets its own reader, so a failure names the file that holds the field.
    qv::RecordReader upgradesFile(settings.FileOf(UpgradesSettings::kRecordName).string());
    if (settings.Has<WallsSettings>()) {
        const auto& walls = settings.Get<WallsSettings>();
        upgradesFile.Require(upgrades.TotalMultipliers == walls.TotalWalls, "TotalMultipliers",
                             fmt::format("must equal TotalWalls of {}.json ({}): one multiplier a wall",
                                         WallsSettings::kRecordName, walls.TotalWalls));
    }
    if (settings.Has<SkinShopSettings>()) {
        // The first hat of the shop is priced at the power price of level 12; the others cost more.
        const auto& shop = settings.Get<SkinShopSettings>();
        qv::RecordReader shopFile(settings.FileOf(SkinShopSettings::kRecordName).string());
        const int64_t price = shop.RoundingRule().Round(
            qv::SaturatingCast<int64_t>(shop.BasePriceMultiplier * static_cast<float>(PowerPrice(upgrades, 12))));
        shopFile.Require(price >= 1, "BasePriceMultiplier", "gives a first hat price below 1 after rounding");
    }
    if (settings.Has<DailyGiftsSettings>()) {
        const auto& gifts = settings.Get<DailyGiftsSettings>();
        qv::RecordReader giftsFile(settings.FileOf(DailyGiftsSettings::kRecordName).string());
        // The gifts settings hold only plain rule data, so the rounding rule is built here from
        // their MinValue and Divider pairs.
        Zelmo::LongRoundingRule rounding = [&] {
            std::vector<Zelmo::LongRoundingRule::Rule> rules;
            for (const auto& rule : gifts.RewardsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
            return Zelmo::LongRoundingRule(std::move(rules));
        }();
        for (size_t day = 0; day < gifts.Rewards.size(); ++day) {
            // Every day is priced at power level 1, not just the first: a factor of 0.5 on a price
            // of 100 gives 50 gems before rounding.
            const int64_t gems = rounding.Round(qv::SaturatingCast<int64_t>(gifts.Rewards[day] * static_cast<float>(PowerPrice(upgrades, 1))));
            giftsFile.Require(gems >= 1, fmt::format("Rewards[{}]", day), "pays less than 1 gem after rounding at the first power level");
        }
    }
}

}  // namespace Game
