#pragma once
// The gems a mission and the best prize pay: a factor of the power upgrade's price at the player's power
// level, truncated in single precision, then cut by the missions' rounding rule.
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/MissionsSettings.h"

namespace Game {

class MissionsEconomyProvider {
public:
    MissionsEconomyProvider(MissionsSettings& settings, UpgradesService& upgrades)
        : _settings(settings), _upgrades(upgrades), _rounding(settings.RoundingRule()) {}

    int64_t GetMissionRewards() const { return GetRewards(_settings.MissionRewardsFactor); }
    int64_t GetBestPrizeRewards() const { return GetRewards(_settings.BestPrizeRewardsFactor); }
    int64_t GetRewards(float factor) const;

private:
    MissionsSettings& _settings;
    UpgradesService& _upgrades;
    Zelmo::LongRoundingRule _rounding;
};

}  // namespace Game
