#pragma once
// What one opened chest holds: gems (with their amount as shown) or a hat, and whether it is the best prize.
#include "game/foundation/datatypes/LevelEnums.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {
class Image;
}

namespace Game {

struct ChestRoomPrizeData {
    ChestRoomPrizeData(RewardType type, std::string sprite, int64_t value, std::string valueString, bool isBestPrize,
                       std::shared_ptr<const qv::Image> image = nullptr)
        : Type(type), Sprite(std::move(sprite)), Image(std::move(image)), Value(value), IsBestPrize(isBestPrize),
          ValueString(std::move(valueString)) {}

    RewardType Type = RewardType::Unknown;
    /// A kit sprite's name; empty: the chest's own picture.
    std::string Sprite;
    /// A hat's loaded picture; takes the place of Sprite.
    std::shared_ptr<const qv::Image> Image;
    /// Gems; 0 for a hat.
    int64_t Value = 0;
    bool IsBestPrize = false;
    /// Value through the room's formatter; empty for a hat.
    std::string ValueString;
};

}  // namespace Game
