#pragma once
// One hat of the catalogue and what the player has of it. Its pictures come from the authored bundle item
// and are not saved; the rest is.
//
//     SkinData& hat = model.GetSkinData(SkinType::Hat, SkinRarity::Premium, 2);
//     if (hat.IsNotOwned()) ...;
//     hat.Name();                       // "TopHat": the sprite's file name, the hat's identity in analytics
//
// Lifetime: made once by SkinShopModel::Initialize and kept at one address for the run of the game, so
// events and popups may carry a pointer to it.
#include "engine/render/Image.h"
#include "framework/core/Template.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/SkinEnums.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

class SkinData {
public:
    SkinData(int32_t index, SkinType type, SkinRarity rarity, SkinState state, Game::SpriteReference* sprite,
             Game::SceneObjectReference* prefab)
        : _index(index), _type(type), _rarity(rarity), State(state), _sprite(sprite), _prefab(prefab) {}

    int32_t Index() const { return _index; }
    int32_t TeasingCounter() const { return _teasingCounter; }
    SkinType Type() const { return _type; }
    SkinRarity Rarity() const { return _rarity; }
    /// The sprite's asset name; empty without a sprite.
    std::string Name() const { return _sprite ? _sprite->AssetName() : std::string(); }
    /// The loaded picture; empty (with the reference's error logged) when it was not loaded.
    std::shared_ptr<qv::Image> Sprite() const { return _sprite ? _sprite->GetInstance() : nullptr; }
    /// The loaded hat template; empty when it was not loaded.
    std::shared_ptr<Zelmo::Template<qv::GameObject>> Prefab() const { return _prefab ? _prefab->GetInstance() : nullptr; }
    Game::SpriteReference* SpriteReference() const { return _sprite; }
    Game::SceneObjectReference* PrefabReference() const { return _prefab; }
    bool IsOwned() const { return State == SkinState::Owned || State == SkinState::Equipped; }
    bool IsNotOwned() const { return !IsOwned(); }

    void IncreaseTeasingCounter() { ++_teasingCounter; }
    void SetTeasingCounter(int32_t counter) { _teasingCounter = counter; }
    /// "[SkinData] Index:2, Type:Hat, Rarity:Premium."
    std::string ToString() const;

private:
    int32_t _index = 0;
    int32_t _teasingCounter = 0;
    SkinType _type = SkinType::Hat;
    SkinRarity _rarity = SkinRarity::Common;

public:
    SkinState State = SkinState::Locked;

private:
    Game::SpriteReference* _sprite = nullptr;
    Game::SceneObjectReference* _prefab = nullptr;
};

/// The argument of the skin unlock popup: the hat, and whether it is given without a video.
struct SkinUnlockPopupData {
    Game::SkinData* SkinData = nullptr;
    bool IsFree = false;
};

}  // namespace Game
