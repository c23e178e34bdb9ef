/*
 * Multiplies the upgrade's base price by a factor, saturates out-of-range results, then applies
 * the rounding rule.
 */
#include "game/features/missions/MissionsEconomyProvider.h"

#include "engine/math/Math.h"

namespace Game {

int64_t MissionsEconomyProvider::GetRewards(float factor) const {
    const float raw = static_cast<float>(_upgrades.GetBasePrice()) * factor;
    return _rounding.Round(qv::SaturatingCast<int64_t>(raw));
}

}  // namespace Game
