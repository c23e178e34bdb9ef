/*
 * Turns a mission type and an iteration number into a goal, and holds the rules the mission data
 * must meet when it is read. A goal request finds the type's definition through a lazily built
 * index, then reads or extrapolates that definition's goal table. The reward rules are stored as
 * plain records and converted into the framework's rounding and formatting objects on demand. The
 * validation runs the same conversions, so a table the framework refuses is reported at reading
 * and not at first use.
 */
#include "game/foundation/settings/MissionsSettings.h"

#include "game/foundation/settings/EconomyRules.h"
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace Game {

// A negative iteration counts as the first one. With goals 5, 10, 20, iteration 1 gives 10, while
// iterations 3 and 7 both give 2 x 20 - 10 = 30.
int32_t MissionDefinition::GetGoalValue(int iteration) const {
    const int n = TotalGoals();
    if (n == 0) throw std::logic_error("MissionDefinition " + std::string(qv::EnumName(Type)) + " has no goals");
    if (iteration >= 0 && iteration < n) return _goals[static_cast<size_t>(iteration)];
    if (iteration < 0) return _goals.front();
    // One goal has no second-to-last entry to extrapolate from, and index n - 2 would fall outside
    // the table.
    if (n == 1) return _goals.front();
    // Computed in 64 bits because doubling a large goal overflows int32_t. Goals 1000000000,
    // 2000000000 give 3000000000, which is then cut to INT32_MAX; goals 10, 4 give -2, which
    // becomes 1.
    const int64_t next = 2 * static_cast<int64_t>(_goals[static_cast<size_t>(n - 1)]) - _goals[static_cast<size_t>(n - 2)];
    // A falling table never extrapolates below one step: a goal of 0 would complete at once.
    return static_cast<int32_t>(std::clamp<int64_t>(next, 1, INT32_MAX));
}

// The result points into _definitions, so it must not be kept across a change to that vector.
const MissionDefinition* MissionsSettings::GetDefinition(MissionType type) const {
    // The index is built on the first call, since reading fills _definitions but not _lookup. It
    // stores positions and not pointers, so a copied settings object finds its own definitions.
    if (_lookup.size() != _definitions.size()) {
        _lookup.clear();
        // emplace keeps the first definition of a type and ignores later ones.
        for (size_t i = 0; i < _definitions.size(); ++i) _lookup.emplace(_definitions[i].Type, i);
    }
    auto found = _lookup.find(type);
    return found == _lookup.end() ? nullptr : &_definitions[found->second];
}

int32_t MissionsSettings::GetMissionGoal(MissionType type, int iteration) const {
    const MissionDefinition* definition = GetDefinition(type);
    if (!definition) throw std::out_of_range("MissionsSettings: no definition of " + std::string(qv::EnumName(type)));
    return definition->GetGoalValue(iteration);
}

// Builds a new object on every call and keeps the authored order, which Check requires to run from
// the largest MinValue down.
Zelmo::LongRoundingRule MissionsSettings::RoundingRule() const {
    std::vector<Zelmo::LongRoundingRule::Rule> rules;
    for (const RoundingRuleData& rule : RewardsRoundingRule) rules.push_back({rule.MinValue, rule.Divider});
    return Zelmo::LongRoundingRule(std::move(rules));
}

Zelmo::LongFormatter MissionsSettings::Formatter() const {
    std::vector<Zelmo::LongFormatter::Rule> rules;
    for (const FormatRuleData& rule : RewardsFormatter) rules.push_back({rule.MinValue, rule.Divider, rule.Format});
    return Zelmo::LongFormatter(std::move(rules));
}

// These four types count as not always on offer even when endless. For the others, being endless
// is enough.
bool MissionsSettings::IsAlwaysValid(const MissionDefinition& definition) {
    switch (definition.Type) {
        case MissionType::CollectHatsOnLevel:
        case MissionType::UnlockHats:
        case MissionType::CompleteLevels:
        case MissionType::UnlockMonsters: return false;
        default: return !definition.IsFinite;
    }
}

void MissionsSettings::Check(qv::RecordReader& reader) const {
    reader.Require(AvailableFromLevel >= 1, "AvailableFromLevel", "must be at least 1");
    reader.Require(MaxActiveMissions >= 1, "MaxActiveMissions", "must be at least 1");
    reader.Require(UpdateProgressDuration > 0, "UpdateProgressDuration", "must be above 0 seconds");
    reader.Require(DelayBetweenUpdates >= 0, "DelayBetweenUpdates", "must not be negative");
    reader.Require(ClaimDuration > 0, "ClaimDuration", "must be above 0 seconds");
    reader.Require(ChainBeforeCooldown >= 1, "ChainBeforeCooldown", "must be at least 1");
    reader.Require(CooldownHoursDuration >= 0, "CooldownHoursDuration", "must not be negative");
    reader.Require(BestPrizeChain >= 1, "BestPrizeChain", "must be at least 1");
    reader.Require(MissionRewardsFactor > 0, "MissionRewardsFactor", "must be above 0");
    reader.Require(BestPrizeRewardsFactor > 0, "BestPrizeRewardsFactor", "must be above 0");
    reader.Require(SkinStartIndex >= 0, "SkinStartIndex", "must not be negative");
    // Gathers the defined types during the definitions loop, for the duplicate test there and for
    // the queue test after it.
    std::set<MissionType> defined;
    int alwaysValid = 0;
    for (size_t i = 0; i < _definitions.size(); ++i) {
        const MissionDefinition& definition = _definitions[i];
        const std::string field = "_definitions[" + std::to_string(i) + "]";
        // insert reports false for a type already in the set, so the second and later definitions
        // of a type fail under their own index.
        reader.Require(defined.insert(definition.Type).second, field + ".Type",
                       "defines " + std::string(qv::EnumName(definition.Type)) + " a second time");
        reader.Require(!definition._goals.empty(), field + "._goals", "must hold at least one goal");
        for (size_t g = 0; g < definition._goals.size(); ++g)
            reader.Require(definition._goals[g] >= 1, field + "._goals[" + std::to_string(g) + "]", "must be at least 1");
        if (IsAlwaysValid(definition)) ++alwaysValid;
    }
    // A slot that needs a new mission must always find one.
    reader.Require(alwaysValid >= MaxActiveMissions, "_definitions",
                   "must hold at least MaxActiveMissions types that are endless and need nothing the player owns");
    // Must follow the definitions loop, which fills the set. A type may be defined without being
    // queued, but not queued without being defined.
    for (size_t i = 0; i < _missionsQueue.size(); ++i)
        reader.Require(defined.count(_missionsQueue[i]) == 1, "_missionsQueue[" + std::to_string(i) + "]",
                       "names " + std::string(qv::EnumName(_missionsQueue[i])) + ", which has no definition");
    // Starts at 1 because each rule is compared with the one before it, so an empty or one-rule
    // table passes. The comparison is strict: 1000, 100, 0 passes, 100, 100 fails.
    for (size_t i = 1; i < RewardsRoundingRule.size(); ++i)
        reader.Require(RewardsRoundingRule[i].MinValue < RewardsRoundingRule[i - 1].MinValue,
                       "RewardsRoundingRule[" + std::to_string(i) + "].MinValue", "rules must run from the largest MinValue down");
    for (size_t i = 1; i < RewardsFormatter.size(); ++i)
        reader.Require(RewardsFormatter[i].MinValue < RewardsFormatter[i - 1].MinValue,
                       "RewardsFormatter[" + std::to_string(i) + "].MinValue", "rules must run from the largest MinValue down");
    // Validate signals a bad table with std::invalid_argument. Catching it here turns it into a
    // failure of the record being read, with the same message.
    try {
        RoundingRule().Validate("RewardsRoundingRule");
        Formatter().Validate("RewardsFormatter");
    } catch (const std::invalid_argument& e) {
        reader.Fail(e.what());
    }
    RequireRoundingShownByFormatter(reader, "RewardsRoundingRule", RewardsRoundingRule, "RewardsFormatter", RewardsFormatter);
}

}  // namespace Game
