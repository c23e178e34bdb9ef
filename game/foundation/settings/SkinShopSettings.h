#pragma once
// The hat catalogue as authored, and the shop's economy: read from content/settings/SkinShopSettings.json.
//
//     { "Type": "Hat", "Rarity": "Common", "IsLocked": true, "IsAlwaysEquipped": true,
//       "Items": [ { "SpriteReference": {...}, "PrefabReference": {...}, "HairStyle": "Cropped" } ] }
//
// The order of bundles and of their items is saved with the player's hats (a hat is known by its bundle's
// type and rarity and its position), so hats are only ever appended. At most two bundles, Common first and
// locked; a type's bundles together fill whole shop pages of ItemsInPage cards at most ItemsInPage x MaxPages.
#include "engine/serialization/Record.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/SkinEnums.h"
#include "game/foundation/settings/CharacterSkinData.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <vector>

namespace Game {

struct SkinShopSkinSettingsData {
    /// The hat's picture for the shop's cards and popups; its file name is the hat's name.
    SpriteReference SpriteReference;
    /// The 3D hat, attached to a character's hat anchor.
    SceneObjectReference PrefabReference;
    /// The hair a character wears under this hat.
    SkinHairStyle HairStyle = SkinHairStyle::Cropped;
    QV_FIELDS(SkinShopSkinSettingsData, SpriteReference, PrefabReference, HairStyle);
};

struct SkinShopBundleSettingsData {
    SkinType Type = SkinType::Hat;
    SkinRarity Rarity = SkinRarity::Common;
    /// Its hats start Locked (won as prizes), else Unlocked (on sale).
    bool IsLocked = false;
    /// Its first hat is always owned and is worn whenever no other hat of the type is.
    bool IsAlwaysEquipped = false;
    std::vector<SkinShopSkinSettingsData> Items;
    QV_FIELDS(SkinShopBundleSettingsData, Type, Rarity, IsLocked, IsAlwaysEquipped, Items);

    void Check(qv::RecordReader& reader) const { reader.Require(!Items.empty(), "Items", "must hold at least one hat"); }
};

struct SkinShopSettings {
    /// Formats prices and the earn button's amount.
    std::vector<FormatRuleData> PriceFormatter;
    /// Rounds prices and the earn amount, from the largest MinValue down.
    std::vector<RoundingRuleData> RoundRule;
    /// A hat costs this many times the squad's power price at level 12 x (shop position + 1); 0 or less makes hats free.
    float BasePriceMultiplier = 1;
    /// The earn button pays this many times the current power price; 0 or less pays nothing.
    float EarnGemsMultiplier = 1;
    std::vector<SkinShopBundleSettingsData> Bundles;
    /// Won levels (numbers from 0, as saved) after which a locked Common hat is given in the unlock popup:
    /// UnlockPopupFromLevel and every UnlockPopupEveryLevels after it; 0 gives none.
    int32_t UnlockPopupFromLevel = 3;
    int32_t UnlockPopupEveryLevels = 0;
    QV_FIELDS(SkinShopSettings, PriceFormatter, RoundRule, BasePriceMultiplier, EarnGemsMultiplier, Bundles, UnlockPopupFromLevel,
              UnlockPopupEveryLevels);

    /// Cards a shop page holds.
    static constexpr int ItemsInPage = 8;
    /// Pages the shop's layout builds for one type.
    static constexpr int MaxPages = 4;

    Zelmo::LongRoundingRule RoundingRule() const;
    Zelmo::LongFormatter Formatter() const;
    /// Hats of `type` over all bundles.
    int SkinsCount(SkinType type) const;

    void Check(qv::RecordReader& reader) const;
};

}  // namespace Game
