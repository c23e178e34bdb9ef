#pragma once
// Records that travel as event payloads and popup arguments.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <cstdint>

namespace Game {

class LoadableSpriteView;
class SpriteReference;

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

/// A sprite to load and the view that shows it once loaded. Neither is owned.
struct LoadableSpriteData {
    Game::SpriteReference* SpriteReference = nullptr;
    LoadableSpriteView* View = nullptr;
};

}  // namespace Game
