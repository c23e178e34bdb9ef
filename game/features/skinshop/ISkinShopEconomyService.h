#pragma once
// What hats cost and what the shop's video button pays, in gems that grow with the squad's power economy.
#include "game/foundation/datatypes/SkinEnums.h"

#include <cstdint>

namespace Game {

class ISkinShopEconomyService {
public:
    virtual ~ISkinShopEconomyService() = default;
    /// The price of the hat shown at shop list position `index` (from 0), whichever hat stands there.
    virtual int64_t GetSkinPrice(int index) = 0;
    /// Gems the earn button pays for a video now.
    virtual int64_t GetEarnAmount() = 0;
    /// Whether hats and gems may be offered for videos.
    virtual bool IsVideoAvailable() = 0;
    /// The balance is strictly above the price: a balance equal to it does not buy.
    virtual bool IsPurchaseAvailable(SkinType type, int64_t price) = 0;
};

}  // namespace Game
