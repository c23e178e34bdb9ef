#pragma once
// The hat catalogue: every hat the game knows, in authored order, and what the player has of each. Shared by
// everything that shows, sells or awards hats, and saved as one JSON text under "SkinShopModel".
//
//     SkinShopModel hats(storage, skinShopSettings);               // built from the authored bundles
//     hats.LoadState();                                            // once, after the player state is loaded
//     if (hats.HasLockedSkins(SkinType::Hat, SkinRarity::Common)) {
//         SkinData& prize = *hats.GetFirstLockedSkin(SkinType::Hat, SkinRarity::Common, 0);
//         hats.SetSkinUnlocked(prize);
//         hats.SetActiveSkin(prize);                               // worn at once, NewSkinCollected raised
//         DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);   // saved by SkinShopStateController
//     }
//
// A hat is known by its bundle's type and rarity and its position in the bundle; that is how it is saved,
// so bundles and hats are only ever appended. Exactly the worn hat of a type is Equipped. State changes do
// not save: the caller dispatches the event that saves, or calls SaveState.
//
// Lifetime: one instance for the run of the game; the hats keep their addresses once built.
#include "engine/serialization/Json.h"
#include "framework/signals/Signal.h"
#include "game/features/skinshop/SkinData.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class SkinShopBundleData {
public:
    SkinShopBundleData(SkinType type, SkinRarity rarity) : _type(type), _rarity(rarity) {}
    SkinType Type() const { return _type; }
    SkinRarity Rarity() const { return _rarity; }
    const std::vector<std::unique_ptr<SkinData>>& Skins() const { return _skins; }
    std::vector<std::unique_ptr<SkinData>>& Skins() { return _skins; }

private:
    SkinType _type;
    SkinRarity _rarity;
    std::vector<std::unique_ptr<SkinData>> _skins;
};

/// The saved form. Enumerations are written as their numbers.
struct SkinDataRecord {
    int32_t _index = 0;
    int32_t _teasingCounter = 0;
    int32_t _type = 0;
    int32_t _rarity = 0;
    int32_t State = 0;
    QV_FIELDS(SkinDataRecord, _index, _teasingCounter, _type, _rarity, State);
};
struct SkinShopBundleRecord {
    int32_t _type = 0;
    int32_t _rarity = 0;
    std::vector<SkinDataRecord> _skins;
    QV_FIELDS(SkinShopBundleRecord, _type, _rarity, _skins);
};
struct SkinShopModelData {
    std::vector<SkinShopBundleRecord> _bundles;
    int32_t _lastUnlockedSkinIndex = 0;
    QV_FIELDS(SkinShopModelData, _bundles, _lastUnlockedSkinIndex);

    qv::Json ToSaveJson() const { return qv::ToJson(*this); }
    static std::unique_ptr<SkinShopModelData> FromSaveJson(const qv::Json& json);
};

class SkinShopModel {
public:
    static constexpr const char* ShopStateKey = "SkinShopModel";

    /// The catalogue built from the authored bundles at once, so that every feature finds it whole whatever
    /// the order in which the root context creates them.
    SkinShopModel(StorageUtil& storage, SkinShopSettings& settings) : _storage(storage) { Initialize(settings.Bundles); }
    SkinShopModel(const SkinShopModel&) = delete;
    SkinShopModel& operator=(const SkinShopModel&) = delete;

    /// Raised when SetSkinOwned or SetActiveSkin gives the player a hat not owned before.
    Zelmo::Signal<> NewSkinCollected;

    /// Builds the catalogue (the constructor does): Locked hats for locked bundles, else Unlocked. Once; a
    /// second call throws.
    void Initialize(std::vector<SkinShopBundleSettingsData>& bundles);
    bool IsInitialized() const { return _initialized; }

    const std::vector<SkinShopBundleData>& Bundles() const { return _bundles; }
    int32_t LastUnlockedSkinIndex() const { return _lastUnlockedSkinIndex; }

    // --- lookups (a missing bundle, index or worn hat throws Zelmo::ZelmoException) ---
    std::vector<SkinData*> GetSkinsData(SkinType type) const;
    std::vector<SkinData*> GetSkinsData(SkinType type, SkinRarity rarity) const;
    SkinData& GetSkinData(SkinType type, SkinRarity rarity, int index) const;
    int GetSkinsCount(SkinType type) const;
    int GetSkinsCount(SkinType type, SkinRarity rarity) const;
    SkinState GetSkinState(SkinType type, SkinRarity rarity, int index) const;
    std::vector<SkinData*> GetNotLockedSkins(SkinType type) const;
    std::vector<SkinData*> GetUnlockedSkins(SkinType type) const;
    std::vector<SkinData*> GetNotOwnedSkins(SkinType type) const;
    std::vector<SkinData*> GetNotOwnedSkins(SkinType type, SkinRarity rarity) const;
    int GetOwnedSkinsCount(SkinType type, SkinRarity rarity) const;
    int GetNotOwnedSkinsCount(SkinType type, SkinRarity rarity) const;
    bool HasSkinsWithState(SkinType type, SkinState state) const;
    bool HasSkinsWithState(SkinType type, SkinRarity rarity, SkinState state) const;
    bool HasLockedSkins(SkinType type, SkinRarity rarity) const;
    bool HasUnlockedSkins(SkinType type) const;
    bool HasUnlockedSkins(SkinType type, SkinRarity rarity) const;
    bool HasNotLockedSkins(SkinType type) const;
    bool HasNotOwnedSkins(SkinType type) const;
    /// Hats on sale over every bundle.
    int GetTotalUnlockedSkins() const;
    /// The first Locked hat of the bundle from `startIndex` on (positions clamped into the bundle, never
    /// wrapping to those before the start); null when there is none.
    SkinData* GetFirstLockedSkin(SkinType type, SkinRarity rarity, int startIndex) const;
    /// Its index, or -1.
    int GetFirstLockedSkinIndex(SkinType type, SkinRarity rarity, int startIndex) const;
    /// The one-time offer's pick for its `iteration`: the not-owned hats in turn, counting past the owned
    /// ones before the iteration. Throws when every hat is owned.
    SkinData& GetNotOwnedSkinData(SkinType type, int iteration) const;
    bool HasActiveSkin(SkinType type) const;
    SkinData& GetActiveSkinData(SkinType type) const;
    int GetActiveSkinIndex(SkinType type) const;

    // --- state changes (none saves) ---
    /// On sale, whatever it was; it becomes the last unlocked hat.
    void SetSkinUnlocked(SkinType type, SkinRarity rarity, int index);
    void SetSkinUnlocked(SkinData& skin);
    void SetSkinOwned(SkinType type, SkinRarity rarity, int index);
    /// Takes off the worn hat of its type, then wears this one.
    void SetActiveSkin(SkinType type, SkinRarity rarity, int index);
    void SetActiveSkin(SkinData& skin);
    /// The worn hat of the type, if any, goes back to Owned.
    void ResetActiveSkin(SkinType type);
    /// Sets a state with no signal and no bookkeeping of the worn hat (seeding a save for development).
    void SetSkinState(SkinType type, SkinRarity rarity, int index, SkinState state);

    /// Reads the saved hats into the catalogue; nothing saved or unreadable keeps the fresh catalogue.
    void LoadState();
    /// Writes the whole catalogue and commits it.
    void SaveState();
    /// The saved form of the catalogue now.
    SkinShopModelData ToData() const;

private:
    const SkinShopBundleData* FindBundle(SkinType type, SkinRarity rarity) const;
    const SkinShopBundleData& Bundle(SkinType type, SkinRarity rarity) const;
    const std::vector<SkinData*>& SkinsOf(SkinType type) const;

    StorageUtil& _storage;
    bool _initialized = false;
    std::vector<SkinShopBundleData> _bundles;
    int32_t _lastUnlockedSkinIndex = 0;
    std::map<SkinType, SkinData*> _activeSkinByType;
    std::map<SkinType, std::vector<SkinData*>> _skinsArrayByType;
};

}  // namespace Game
