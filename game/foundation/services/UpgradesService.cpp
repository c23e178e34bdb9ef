/*
 * Prices a power level and logs the table of the first hundred levels through that same formula.
 */
#include "game/foundation/services/UpgradesService.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Game {

int64_t UpgradesService::GetPowerPrice(int level) const {
    const float price = _multipliers.GetMultiplierByLevel(level) * _settings.PowerPriceBase;
    // The fraction goes before rounding, so the rule works on whole gems.
    return _rounding.Round(qv::SaturatingCast<int64_t>(price));
}

void UpgradesService::PrintValues() const {
    for (int level = 1; level <= 100; ++level)
        qv::Log::Info("Level {}: {}, Multiplier: {:.1f}", level, _formatter.Format(GetPowerPrice(level)),
                      _multipliers.GetMultiplierByLevel(level));
}

}  // namespace Game
