/*
 * Finds authored bundle settings by type and rarity with a linear search over the settings.
 * GetBundleData reports a miss as null, while the lookups built on it throw, so their callers need
 * no check. The pointers and references returned point into the settings' own data: a change
 * through them changes the settings, and they last only as long as the bundle list is not rebuilt.
 */
#include "game/features/skinshop/SkinShopService.h"

#include "framework/core/ZelmoException.h"

#include <fmt/format.h>

namespace Game {

SkinShopBundleSettingsData* SkinShopService::GetBundleData(SkinType type, SkinRarity rarity) const {
    for (SkinShopBundleSettingsData& bundle : _settings.Bundles)
        if (bundle.Type == type && bundle.Rarity == rarity) return &bundle;
    return nullptr;
}

bool SkinShopService::IsAlwaysEquipped(SkinType type, SkinRarity rarity) const {
    SkinShopBundleSettingsData* bundle = GetBundleData(type, rarity);
    if (!bundle)
        throw Zelmo::ZelmoException(*this, fmt::format("There is no bundle \"{}:{}\".", qv::EnumName(type), qv::EnumName(rarity)));
    return bundle->IsAlwaysEquipped;
}

SkinShopSkinSettingsData& SkinShopService::GetSkinSettingsData(SkinType type, SkinRarity rarity, int index) const {
    SkinShopBundleSettingsData* bundle = GetBundleData(type, rarity);
    // The bundle is tested first, so Items is never read through null. With 3 items, indices 0 to
    // 2 pass, and -1 or 3 throws.
    if (!bundle || index < 0 || index >= static_cast<int>(bundle->Items.size()))
        throw Zelmo::ZelmoException(*this, fmt::format("There is no skin of type \"{}:{}\" with index {}.", qv::EnumName(type),
                                                       qv::EnumName(rarity), index));
    return bundle->Items[static_cast<size_t>(index)];
}

SkinShopSkinSettingsData& SkinShopService::GetSkinSettingsData(const SkinData& skin) const {
    // The index here counts within the skin's own bundle and is not its position among the shop's
    // cards.
    return GetSkinSettingsData(skin.Type(), skin.Rarity(), skin.Index());
}

SkinHairStyle SkinShopService::GetHairStyle(const SkinData& skin) const { return GetSkinSettingsData(skin).HairStyle; }

}  // namespace Game
