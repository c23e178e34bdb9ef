/*
 * Looks up the prize hat anew on each call instead of storing it, so after a claim the getters
 * move on to another locked hat or report none. Data, pictures and the claim all go through
 * GetSkinIndex and therefore agree on the hat.
 */
#include "game/features/missions/MissionsSkinProvider.h"

namespace Game {

bool MissionsSkinProvider::HasAvailableSkins() const {
    if (!_skins.IsInitialized() || _skins.GetSkinsCount(_settings.SkinType) == 0) return false;
    return _skins.HasLockedSkins(_settings.SkinType, _settings.SkinRarity);
}

int MissionsSkinProvider::GetSkinIndex() const {
    if (!HasAvailableSkins()) return -1;
    return _skins.GetFirstLockedSkinIndex(_settings.SkinType, _settings.SkinRarity, _settings.SkinStartIndex);
}

SkinData* MissionsSkinProvider::GetSkinData() const {
    const int index = GetSkinIndex();
    return index < 0 ? nullptr : &_skins.GetSkinData(_settings.SkinType, _settings.SkinRarity, index);
}

SpriteReference* MissionsSkinProvider::GetLoadableSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->SpriteReference() : nullptr;
}

std::shared_ptr<qv::Image> MissionsSkinProvider::GetSkinSprite() const {
    SkinData* skin = GetSkinData();
    return skin ? skin->Sprite() : nullptr;
}

void MissionsSkinProvider::ClaimSkin() {
    // Kept in a local because unlocking changes the answer: a second lookup for SetActiveSkin
    // would no longer find this hat.
    const int index = GetSkinIndex();
    if (index < 0) return;
    _skins.SetSkinUnlocked(_settings.SkinType, _settings.SkinRarity, index);
    _skins.SetActiveSkin(_settings.SkinType, _settings.SkinRarity, index);
}

}  // namespace Game
