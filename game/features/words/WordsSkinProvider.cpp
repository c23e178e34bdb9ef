/*
 * Looks the hat up afresh in the skin model on each call and stores nothing itself. Once a claim
 * has unlocked a hat, the same getters answer with the next Locked one or none, so read the sprite
 * before claiming.
 */
#include "game/features/words/WordsSkinProvider.h"

namespace Game {

bool WordsSkinProvider::HasAvailableSkins() const { return _skins.HasLockedSkins(Type(), Rarity()) && GetSkinIndex() >= 0; }

int WordsSkinProvider::GetSkinIndex() const { return _skins.GetFirstLockedSkinIndex(Type(), Rarity(), _settings.SkinStartIndex); }

SkinData* WordsSkinProvider::GetSkinData() const {
    const int index = GetSkinIndex();
    return index < 0 ? nullptr : &_skins.GetSkinData(Type(), Rarity(), index);
}

std::shared_ptr<qv::Image> WordsSkinProvider::GetSkinSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->Sprite() : nullptr;
}

SpriteReference* WordsSkinProvider::GetLoadableSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->SpriteReference() : nullptr;
}

void WordsSkinProvider::ClaimSkin() {
    // Looked up once: after the unlock a second search would pass this hat by and SetActiveSkin
    // would get another index.
    const int index = GetSkinIndex();
    if (index < 0) return;
    _skins.SetSkinUnlocked(Type(), Rarity(), index);
    _skins.SetActiveSkin(Type(), Rarity(), index);
}

}  // namespace Game
