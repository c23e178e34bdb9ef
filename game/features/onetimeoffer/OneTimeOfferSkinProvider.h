#pragma once
// The hat the one-time offer makes at each iteration: the hats the player does not own, in turn.
#include "game/features/skinshop/SkinShopModel.h"

namespace Game {

class OneTimeOfferSkinProvider {
public:
    explicit OneTimeOfferSkinProvider(SkinShopModel& skins) : _skins(skins) {}

    bool HasAvailableSkins() const { return _skins.HasNotOwnedSkins(SkinType::Hat); }
    /// Throws when every hat is owned (ask HasAvailableSkins first).
    SkinData& GetSkinData(int iteration) const { return _skins.GetNotOwnedSkinData(SkinType::Hat, iteration); }

private:
    SkinShopModel& _skins;
};

}  // namespace Game
