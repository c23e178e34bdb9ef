#pragma once
// The gems of a won level and the argument of the win popup.
#include "game/foundation/datatypes/PayloadData.h"

#include <cstdint>

namespace Game {

class IRewardsService {
public:
    virtual ~IRewardsService() = default;
    /// The target multiplier times the gems collected in the level, truncated.
    virtual int64_t GetDefaultLevelRewards() const = 0;
    /// The factor by which a rewarded video multiplies the level's gems.
    virtual int GetMultiplier() const = 0;
    virtual WinPopupData GetWinPopupData() const = 0;
};

}  // namespace Game
