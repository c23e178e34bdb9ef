#pragma once
// The word's gem prize: RewardFactor times the next power upgrade's price, rounded by the settings' rule, so
// the prize grows with the player.
#include "framework/formatters/NumberFormatter.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/WordsSettings.h"

#include <cstdint>

namespace Game {

class WordsEconomyProvider {
public:
    WordsEconomyProvider(WordsSettings& settings, UpgradesService& upgrades) : _settings(settings), _upgrades(upgrades) {}

    int64_t GetRewards() const;
    Zelmo::LongFormatter RewardsFormatter() const;

private:
    WordsSettings& _settings;
    UpgradesService& _upgrades;
};

}  // namespace Game
