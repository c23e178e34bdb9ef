#pragma once
// One playable character as authored: how it unlocks, its portrait and its body template.
//
//     { "_name": "Kiko", "UnlockTypes": ["Ads"], "AdsToUnlock": 0,
//       "LoadableSpriteRefrence": { "m_AssetGUID": "", "m_AssetPath": "" },
//       "TemplateReference": { "m_AssetGUID": "kiko", "m_AssetPath": "Assets/Resources/models/characters/Kiko.glb" } }
//
// The body template is the baked character model; its copy gets a CharacterView when it is worn.
#include "engine/serialization/Record.h"
#include "game/foundation/assets/AssetReference.h"

#include <string>
#include <vector>

namespace Game {

/// How a locked character can be won. The names other than Ads are the feature names that feature services
/// report ("Words", "Tournament", "Missions").
QV_ENUM(CharacterSkinUnlockType, Ads, Words, Tournament, Missions);
/// Hair meshes of a character body; a hat asks for the one that fits under it.
QV_ENUM(SkinHairStyle, Cropped, Full, Headphones, Hidden, Sleek);

struct CharacterSkinData {
    std::vector<CharacterSkinUnlockType> UnlockTypes{CharacterSkinUnlockType::Ads};
    /// Rewarded videos that unlock the character.
    int32_t AdsToUnlock = 0;
    SpriteReference LoadableSpriteRefrence;
    SceneObjectReference TemplateReference;
    std::string _name;
    QV_FIELDS(CharacterSkinData, UnlockTypes, AdsToUnlock, LoadableSpriteRefrence, TemplateReference, _name);

    const std::string& Name() const { return _name; }
    SceneObjectReference& LoadableTemplate() { return TemplateReference; }
    SpriteReference& LoadableSprite() { return LoadableSpriteRefrence; }

    void Check(qv::RecordReader& reader) const {
        reader.Require(!UnlockTypes.empty(), "UnlockTypes", "must list at least one way to unlock");
        reader.Require(AdsToUnlock >= 0, "AdsToUnlock", "may not be negative");
        reader.Require(!_name.empty(), "_name", "must name the character");
    }
};

}  // namespace Game
