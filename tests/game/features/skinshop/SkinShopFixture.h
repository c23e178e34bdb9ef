#pragma once
// A small authored catalogue: a locked Common bundle and an on-sale Premium one, sizes chosen by each test,
// with hats named C0.., P0.. and hair styles from their position.
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/settings/SkinShopSettings.h"

#include <string>

namespace Game::test::skinshop {

inline SkinShopBundleSettingsData BundleOf(SkinRarity rarity, int count, bool locked, bool alwaysEquipped = false) {
    SkinShopBundleSettingsData bundle;
    bundle.Type = SkinType::Hat;
    bundle.Rarity = rarity;
    bundle.IsLocked = locked;
    bundle.IsAlwaysEquipped = alwaysEquipped;
    const std::string prefix = rarity == SkinRarity::Common ? "C" : "P";
    for (int i = 0; i < count; ++i) {
        SkinShopSkinSettingsData item;
        item.SpriteReference.m_AssetPath = "Assets/Resources/sprites/hats/" + prefix + std::to_string(i) + ".png";
        item.PrefabReference.m_AssetPath = "Assets/Resources/models/hats/" + prefix + std::to_string(i) + ".glb";
        item.HairStyle = static_cast<SkinHairStyle>(i % 5);
        bundle.Items.push_back(item);
    }
    return bundle;
}

inline SkinShopSettings SettingsOf(int common, int premium, bool commonAlwaysEquipped = false) {
    SkinShopSettings settings;
    settings.Bundles.push_back(BundleOf(SkinRarity::Common, common, true, commonAlwaysEquipped));
    if (premium > 0) settings.Bundles.push_back(BundleOf(SkinRarity::Premium, premium, false));
    settings.BasePriceMultiplier = 1;
    settings.EarnGemsMultiplier = 1;
    return settings;
}

}  // namespace Game::test::skinshop
