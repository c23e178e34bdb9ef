/*
 * Finds the gift's hat in the shop's model on each call and hands it over on a claim. GetSkinIndex
 * does the search and the others build on it, so an index or hat obtained before a claim may no
 * longer be the current one afterwards.
 */
#include "game/features/dailygifts/DailyGiftsSkinProvider.h"

#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

bool DailyGiftsSkinProvider::HasAvailableSkins() const {
    return _skins.HasLockedSkins(Type(), Rarity()) && GetSkinIndex() >= 0;
}

int DailyGiftsSkinProvider::GetSkinIndex() const {
    return _skins.GetFirstLockedSkinIndex(Type(), Rarity(), _settings.SkinStartIndex);
}

SkinData* DailyGiftsSkinProvider::GetSkinData() const {
    const int index = GetSkinIndex();
    return index < 0 ? nullptr : &_skins.GetSkinData(Type(), Rarity(), index);
}

std::shared_ptr<qv::Image> DailyGiftsSkinProvider::GetSkinSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->Sprite() : nullptr;
}

SpriteReference* DailyGiftsSkinProvider::GetLoadableSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->SpriteReference() : nullptr;
}

void DailyGiftsSkinProvider::ClaimSkin() {
    // Searched once and reused: after the unlock a new search could return the next locked hat,
    // and that one would be put on.
    const int index = GetSkinIndex();
    if (index >= 0) {
        _skins.SetSkinUnlocked(Type(), Rarity(), index);
        _skins.SetActiveSkin(Type(), Rarity(), index);
    }
    _dispatcher.DispatchEvent(SkinShopEvents::SkinChanged, Type());
}

}  // namespace Game
