/*
 * Works out a place's gems from the upgrade price at the moment of the call, so nothing is stored
 * between calls.
 */
#include "game/features/tournament/TournamentEconomyProvider.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace Game {

int64_t TournamentEconomyProvider::GetRewards(int place) const {
    if (place < 0 || place >= static_cast<int>(_settings.UpgradePriceMultipliers.size())) {
        qv::Log::Error("[TournamentEconomyProvider] No reward factor for place {}", place);
        return 0;
    }
    // A factor of 1.5 and a price of 101 make 151.5, cut to 151 before the rounding rule.
    const float factor = _settings.UpgradePriceMultipliers[static_cast<size_t>(place)];
    // Single precision and truncation, as every reward of the game.
    const int64_t product = qv::SaturatingCast<int64_t>(factor * static_cast<float>(_upgrades.GetBasePrice()));
    return _settings.RoundingRule().Round(product);
}

}  // namespace Game
