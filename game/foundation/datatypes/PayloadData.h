#pragma once
// Records that travel as event payloads and popup arguments.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <cstdint>

namespace Game {

/// Payload of CollectablesEvents::Claim.
struct CollectableClaimData {
    CollectableType Type = CollectableType::Unknown;
    int32_t Amount = 0;
};

/// Payload of TouchEvents::TouchMoved, in screen pixels.
struct TouchMoveData {
    qv::Vec3 Position{0};
    qv::Vec3 Delta{0};
};

/// Argument of the "Win" popup.
struct WinPopupData {
    int32_t LevelNumber = 0;
    Game::LevelType LevelType = LevelType::Regular;
    float Multiplier = 1;
    /// Gems.
    int64_t Rewards = 0;
    bool IsAdsAvailable = false;
};

}  // namespace Game
