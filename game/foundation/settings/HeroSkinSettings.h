#pragma once
// The two default playable characters and the highlight shown when one is put on.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/CharacterSkinData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

struct HeroSkinSettings {
    CharacterSkinData BoySkin;
    CharacterSkinData GirlSkin;
    float EquipHighlightValue = 0;
    /// Seconds.
    float EquipHighlightDuration = 0;
    QV_FIELDS(HeroSkinSettings, BoySkin, GirlSkin, EquipHighlightValue, EquipHighlightDuration);
};

}  // namespace Game
