#pragma once
// The two default playable characters and the highlight shown when one is put on.
#include "engine/serialization/Record.h"
#include "game/foundation/assets/AssetReference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

QV_ENUM(CharacterSkinUnlockType, Ads, Words, Tournament, Missions);

struct CharacterSkinData {
    std::vector<CharacterSkinUnlockType> UnlockTypes;
    int32_t AdsToUnlock = 0;
    SpriteReference LoadableSpriteRefrence;
    SceneObjectReference TemplateReference;
    std::string _name;
    QV_FIELDS(CharacterSkinData, UnlockTypes, AdsToUnlock, LoadableSpriteRefrence, TemplateReference, _name);

    const std::string& Name() const { return _name; }
    const SpriteReference& LoadableSprite() const { return LoadableSpriteRefrence; }
    SpriteReference& LoadableSprite() { return LoadableSpriteRefrence; }
    const SceneObjectReference& LoadableTemplate() const { return TemplateReference; }
    SceneObjectReference& LoadableTemplate() { return TemplateReference; }
};

struct HeroSkinSettings {
    CharacterSkinData BoySkin;
    CharacterSkinData GirlSkin;
    float EquipHighlightValue = 0;
    /// Seconds.
    float EquipHighlightDuration = 0;
    QV_FIELDS(HeroSkinSettings, BoySkin, GirlSkin, EquipHighlightValue, EquipHighlightDuration);
};

}  // namespace Game
