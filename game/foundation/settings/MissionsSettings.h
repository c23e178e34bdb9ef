#pragma once
// The missions: one definition per mission type with its table of goals, the order in which types are first
// offered, the board's size, the claim chain towards the best prize and its cooldown, and the rewards.
// Read from content/settings/MissionsSettings.json; the rules below are checked on reading.
//
//     const MissionDefinition* walls = settings.GetDefinition(MissionType::BreakWalls);
//     settings.GetMissionGoal(MissionType::BreakWalls, 4);   // past the table: one step of extrapolation
#include "engine/serialization/Record.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"
#include "game/foundation/datatypes/MissionEnums.h"
#include "game/foundation/datatypes/SkinEnums.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Game {

struct MissionDefinition {
    MissionType Type = MissionType::CollectGems;
    /// Offered only while the type's iteration is inside the goal table.
    bool IsFinite = false;
    /// The goal of iteration 0, 1, 2 ...; at least one, each at least 1.
    std::vector<int32_t> _goals;
    QV_FIELDS(MissionDefinition, Type, IsFinite, _goals);

    int TotalGoals() const { return static_cast<int>(_goals.size()); }
    /// Inside the table: its entry. Past it: the only goal, or 2 x last - second-to-last (the same for every
    /// later iteration). Throws std::logic_error for an empty table.
    int32_t GetGoalValue(int iteration) const;
};

struct MissionsSettings {
    /// The missions count and the button shows from this level number (from 0) on.
    int32_t AvailableFromLevel = 1;
    /// Slots on the board; the popup holds this many.
    int32_t MaxActiveMissions = 3;
    /// Seconds of one slot's progress animation, and the stagger between slots.
    float UpdateProgressDuration = 0.6f;
    float DelayBetweenUpdates = 0.1f;
    /// Seconds between a claim and the slot's new mission.
    float ClaimDuration = 1;
    /// Claims that start a cooldown, and its length in hours.
    int32_t ChainBeforeCooldown = 3;
    int32_t CooldownHoursDuration = 4;
    /// Claims that win the best prize.
    int32_t BestPrizeChain = 5;
    /// Rewards as factors of the power upgrade's price.
    float MissionRewardsFactor = 0.5f;
    float BestPrizeRewardsFactor = 3;
    std::vector<RoundingRuleData> RewardsRoundingRule;
    std::vector<FormatRuleData> RewardsFormatter;
    /// The first hat of the hat bundle the best prize may be.
    int32_t SkinStartIndex = 0;
    /// The hat bundle the best prize is taken from; SkinType is also the payload of the skin-changed event.
    Game::SkinType SkinType = Game::SkinType::Hat;
    Game::SkinRarity SkinRarity = Game::SkinRarity::Common;
    /// The order in which types are first offered.
    std::vector<MissionType> _missionsQueue;
    std::vector<MissionDefinition> _definitions;
    QV_FIELDS(MissionsSettings, AvailableFromLevel, MaxActiveMissions, UpdateProgressDuration, DelayBetweenUpdates,
              ClaimDuration, ChainBeforeCooldown, CooldownHoursDuration, BestPrizeChain, MissionRewardsFactor,
              BestPrizeRewardsFactor, RewardsRoundingRule, RewardsFormatter, SkinStartIndex, SkinType, SkinRarity, _missionsQueue, _definitions);

    const std::vector<MissionType>& MissionsQueue() const { return _missionsQueue; }
    const std::vector<MissionDefinition>& Definitions() const { return _definitions; }
    int TotalMissions() const { return static_cast<int>(_definitions.size()); }
    /// The type's definition, or null when it has none.
    const MissionDefinition* GetDefinition(MissionType type) const;
    /// The goal of `iteration` of the type; throws std::out_of_range for a type with no definition.
    int32_t GetMissionGoal(MissionType type, int iteration) const;
    Zelmo::LongRoundingRule RoundingRule() const;
    Zelmo::LongFormatter Formatter() const;

    /// Whether a definition can always be offered: endless, and its goal never depends on what the player owns.
    static bool IsAlwaysValid(const MissionDefinition& definition);

    void Check(qv::RecordReader& reader) const;

private:
    mutable std::map<MissionType, size_t> _lookup;
};

}  // namespace Game
