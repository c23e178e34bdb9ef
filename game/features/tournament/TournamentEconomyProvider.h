#pragma once
// The gems of each place: the place's factor times the next power upgrade's price, in single precision and
// truncated, then rounded by the settings' rule, so the prizes grow with the player.
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/TournamentSettings.h"

#include <cstdint>

namespace Game {

class TournamentEconomyProvider {
public:
    TournamentEconomyProvider(TournamentSettings& settings, UpgradesService& upgrades)
        : _settings(settings), _upgrades(upgrades) {}

    /// The gems of a 0-based place. A place with no factor (settings shorter than the field, which the
    /// check on reading refuses) is logged and pays 0.
    int64_t GetRewards(int place) const;

private:
    TournamentSettings& _settings;
    UpgradesService& _upgrades;
};

}  // namespace Game
