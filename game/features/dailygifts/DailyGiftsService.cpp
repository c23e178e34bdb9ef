/*
 * Joins the hat and monster providers into one large gift, asking them on each call and storing no
 * answer. Since a claim can change what they report, the mode has to be read before ClaimPrizes.
 */
#include "game/features/dailygifts/DailyGiftsService.h"

namespace Game {

void DailyGiftsService::ClaimPrizes() {
    if (_skins.HasAvailableSkins()) _skins.ClaimSkin();
    if (_monsters.HasAvailableMonsters()) _monsters.ClaimMonster();
}

DailyGiftsPrizesMode DailyGiftsService::GetPrizesMode() const {
    const bool skin = HasAvailableSkins(), monster = HasAvailableMonsters();
    if (skin && monster) return DailyGiftsPrizesMode::TwoPrizes;
    if (skin || monster) return DailyGiftsPrizesMode::OnePrize;
    return DailyGiftsPrizesMode::GemsOnly;
}

// A hat may have no loadable sprite, hence the null check; the monster's comes as a reference.
std::vector<ILoadableAsset*> DailyGiftsService::GetLoadableAssets() const {
    std::vector<ILoadableAsset*> assets;
    if (HasAvailableSkins())
        if (SpriteReference* sprite = _skins.GetLoadableSprite()) assets.push_back(sprite);
    if (HasAvailableMonsters()) assets.push_back(&_monsters.GetLoadableSprite());
    return assets;
}

}  // namespace Game
