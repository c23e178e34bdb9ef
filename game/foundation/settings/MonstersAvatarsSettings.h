#pragma once
// The avatars of the squad on gym levels.
#include "engine/serialization/Record.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace Game {

struct AvatarSpriteData {
    MonsterType Type = MonsterType::Unknown;
    SpriteReference Sprite;
    QV_FIELDS(AvatarSpriteData, Type, Sprite);
};

struct MonstersAvatarsSettings {
    /// Seconds.
    float GreyscaleTransitionDuration = 0;
    /// Fill (0..1) a frame by which an avatar's bar moves towards the health; 0 freezes the bar.
    float HealthChangeSpeed = 0;
    std::vector<AvatarSpriteData> _spriteData;
    QV_FIELDS(MonstersAvatarsSettings, GreyscaleTransitionDuration, HealthChangeSpeed, _spriteData);

    const std::vector<AvatarSpriteData>& SpriteData() const { return _spriteData; }
};

}  // namespace Game
