#pragma once
// The hats of the limited offer: the first HatsAmount hats of the configured bundle that the player does not
// own, in catalogue order.
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/LimitedOfferSettings.h"

#include <vector>

namespace Game {

class LimitedOfferSkinProvider {
public:
    LimitedOfferSkinProvider(SkinShopModel& skins, LimitedOfferSettings& settings) : _skins(skins), _settings(settings) {}

    SkinType Type() const { return static_cast<SkinType>(_settings.SkinType); }
    SkinRarity Rarity() const { return static_cast<SkinRarity>(_settings.SkinRarity); }
    /// Fewer than HatsAmount when fewer are left.
    std::vector<SkinData*> GetOfferedSkins() const;
    bool HasSkinsForOffer() const;
    /// The first offered hat is worn, the others owned. Does not save.
    void ClaimSkins();

private:
    SkinShopModel& _skins;
    LimitedOfferSettings& _settings;
};

}  // namespace Game
