#pragma once
// Answers about the authored hat bundles that the catalogue does not keep: a hat's hair style and whether a
// bundle is always worn.
//
//     if (!service.IsAlwaysEquipped(hat.Type(), hat.Rarity())) model.ResetActiveSkin(hat.Type());
//     events.Dispatch(CharactersEvents::HairStyleChanged, service.GetHairStyle(hat));
//
// Lookups of a bundle or item that is not authored throw Zelmo::ZelmoException.
#include "game/features/skinshop/SkinData.h"
#include "game/foundation/settings/SkinShopSettings.h"

namespace Game {

class SkinShopService {
public:
    explicit SkinShopService(SkinShopSettings& settings) : _settings(settings) {}

    /// The first authored bundle of that type and rarity, or null.
    SkinShopBundleSettingsData* GetBundleData(SkinType type, SkinRarity rarity) const;
    bool IsAlwaysEquipped(SkinType type, SkinRarity rarity) const;
    SkinShopSkinSettingsData& GetSkinSettingsData(SkinType type, SkinRarity rarity, int index) const;
    SkinShopSkinSettingsData& GetSkinSettingsData(const SkinData& skin) const;
    SkinHairStyle GetHairStyle(const SkinData& skin) const;

private:
    SkinShopSettings& _settings;
};

}  // namespace Game
