#pragma once
// The chest room's best prize when it is a hat: the first locked common hat. The visit's number is taken and
// not used, so every visit offers the same hat until it is won or put on sale.
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/core/App.h"

namespace Game {

class ChestRoomSkinProvider {
public:
    explicit ChestRoomSkinProvider(SkinShopModel& skins) : _skins(skins) {}

    bool HasAvailableSkins() const {
        return _skins.IsInitialized() && _skins.GetSkinsCount(SkinType::Hat) > 0 &&
               _skins.HasLockedSkins(SkinType::Hat, SkinRarity::Common);
    }
    /// -1 when every common hat is on sale or owned.
    int GetSkinIndex(int iteration) const {
        return HasAvailableSkins() ? _skins.GetFirstLockedSkinIndex(SkinType::Hat, SkinRarity::Common, 0) : -1;
    }
    /// Null when there is none.
    SkinData* GetSkinData(int iteration) const {
        const int index = GetSkinIndex(iteration);
        return index < 0 ? nullptr : &_skins.GetSkinData(SkinType::Hat, SkinRarity::Common, index);
    }
    /// The common hat at `index`; null outside the bundle.
    SkinData* GetSkinDataAt(int index) const {
        if (index < 0 || !_skins.IsInitialized() || index >= _skins.GetSkinsCount(SkinType::Hat, SkinRarity::Common)) return nullptr;
        return &_skins.GetSkinData(SkinType::Hat, SkinRarity::Common, index);
    }
    /// The common hat at `index` owned and worn (`won`) or on sale, and the catalogue saved.
    void HandOver(int index, bool won) {
        if (!GetSkinDataAt(index)) return;
        if (won)
            _skins.SetActiveSkin(SkinType::Hat, SkinRarity::Common, index);
        else
            _skins.SetSkinUnlocked(SkinType::Hat, SkinRarity::Common, index);
        if (App::IsProgressAvailable()) _skins.SaveState();
    }
    SpriteReference* GetLoadableSprite(int iteration) const {
        SkinData* skin = GetSkinData(iteration);
        return skin ? skin->SpriteReference() : nullptr;
    }

private:
    SkinShopModel& _skins;
};

}  // namespace Game
