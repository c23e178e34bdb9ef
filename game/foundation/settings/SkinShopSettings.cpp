/*
 * Turns the authored price rules into rounding and formatting objects, counts skins across bundles
 * and validates the catalogue. Check relies on the other methods: SkinsCount feeds the page limit,
 * and freshly built rule objects go to RequirePriceRules beside the lists they came from.
 */
#include "game/foundation/settings/SkinShopSettings.h"

#include "game/foundation/settings/EconomyRules.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game {

// Each call builds a new object from RoundRule in authored order, so no cached copy has to follow
// a change to the list.
Zelmo::LongRoundingRule SkinShopSettings::RoundingRule() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : RoundRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules));
}

Zelmo::LongFormatter SkinShopSettings::Formatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : PriceFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

// One type may span several bundles: two of 9 and 12 items give 21, and a type without a bundle
// gives 0.
int SkinShopSettings::SkinsCount(SkinType type) const {
    int count = 0;
    for (const SkinShopBundleSettingsData& bundle : Bundles)
        if (bundle.Type == type) count += static_cast<int>(bundle.Items.size());
    return count;
}

void SkinShopSettings::Check(qv::RecordReader& reader) const {
    reader.Require(!Bundles.empty(), "Bundles", "must hold at least one bundle");
    reader.Require(Bundles.size() <= 2, "Bundles", "hold at most two bundles");
    // Index 0 exists only in a non-empty list.
    if (!Bundles.empty()) {
        reader.Require(Bundles[0].Rarity == SkinRarity::Common, "Bundles[0].Rarity", "the first bundle must be Common");
        reader.Require(Bundles[0].IsLocked, "Bundles[0].IsLocked", "the Common bundle must be locked");
    }
    // A hat is saved by its bundle's type and rarity: two bundles of one kind would share their records.
    std::set<std::pair<SkinType, SkinRarity>> kinds;
    // insert reports false for a pair already in the set, so the error names the later bundle of
    // the two.
    for (size_t i = 0; i < Bundles.size(); ++i)
        reader.Require(kinds.insert({Bundles[i].Type, Bundles[i].Rarity}).second, "Bundles[" + std::to_string(i) + "]",
                       "another bundle has the same Type and Rarity");
    // The limit is 8 x 4 = 32 hats over both bundles together: 32 pass, 33 fail.
    reader.Require(SkinsCount(SkinType::Hat) <= ItemsInPage * MaxPages, "Bundles",
                   "hold more hats than the shop's " + std::to_string(MaxPages) + " pages of " + std::to_string(ItemsInPage));
    reader.Require(UnlockPopupFromLevel >= 0, "UnlockPopupFromLevel", "must not be negative");
    reader.Require(UnlockPopupEveryLevels >= 0, "UnlockPopupEveryLevels", "must not be negative");
    RequirePriceRules(reader, RoundRule, PriceFormatter, RoundingRule(), Formatter());
}

}  // namespace Game
