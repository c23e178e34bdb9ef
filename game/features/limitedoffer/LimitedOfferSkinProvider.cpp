/*
 * Chooses the hats from the shop's unowned ones and hands them over, working from a fresh list on
 * each call, so ownership changes alter the next answer.
 */
#include "game/features/limitedoffer/LimitedOfferSkinProvider.h"

#include <algorithm>

namespace Game {

std::vector<SkinData*> LimitedOfferSkinProvider::GetOfferedSkins() const {
    std::vector<SkinData*> skins = _skins.GetNotOwnedSkins(Type(), Rarity());
    if (skins.size() > static_cast<size_t>(std::max(0, _settings.HatsAmount)))
        skins.resize(static_cast<size_t>(std::max(0, _settings.HatsAmount)));
    return skins;
}

bool LimitedOfferSkinProvider::HasSkinsForOffer() const {
    return _skins.GetNotOwnedSkinsCount(Type(), Rarity()) >= _settings.HatsAmount;
}

void LimitedOfferSkinProvider::ClaimSkins() {
    // Taken once up front: owning a hat changes what GetOfferedSkins returns, so asking again
    // inside the loop would skip hats.
    const std::vector<SkinData*> skins = GetOfferedSkins();
    for (size_t i = 0; i < skins.size(); ++i) {
        if (i == 0)
            _skins.SetActiveSkin(*skins[i]);
        else
            _skins.SetSkinOwned(skins[i]->Type(), skins[i]->Rarity(), skins[i]->Index());
    }
}

}  // namespace Game
