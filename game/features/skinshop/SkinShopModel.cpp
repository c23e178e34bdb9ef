/*
 * Turns the authored bundles into one set of skin objects and answers lookups from three
 * structures that point at the same objects. The bundles own the skins, a list per type points
 * into them in bundle order, and a map per type points at the worn one. State lives on the skin
 * itself, so a change made through one route shows in the others, while the worn map has to be
 * kept in step by the setters. Loading replays saved records over the catalogue already built, and
 * saving walks the bundles back into plain records.
 */
#include "game/features/skinshop/SkinShopModel.h"

#include "engine/core/Log.h"
#include "framework/core/ZelmoException.h"
#include "framework/extensions/ArrayExtension.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace Game {

std::string SkinData::ToString() const {
    return fmt::format("[{0}] Index:{1}, Type:{2}, Rarity:{3}.", "SkinData", _index, qv::EnumName(_type), qv::EnumName(_rarity));
}

std::unique_ptr<SkinShopModelData> SkinShopModelData::FromSaveJson(const qv::Json& json) {
    return std::make_unique<SkinShopModelData>(qv::FromJson<SkinShopModelData>(json, SkinShopModel::ShopStateKey));
}

// Works in two passes: the first creates the bundles and their skins, the second fills the
// per-type lists with pointers to them. Each skin is its own heap object, so those pointers do not
// depend on where the bundle vectors keep their elements.
void SkinShopModel::Initialize(std::vector<SkinShopBundleSettingsData>& bundles) {
    if (_initialized) throw Zelmo::ZelmoException(*this, "The catalogue is already built.");
    _initialized = true;
    _bundles.reserve(bundles.size());
    for (SkinShopBundleSettingsData& settings : bundles) {
        SkinShopBundleData& bundle = _bundles.emplace_back(settings.Type, settings.Rarity);
        const SkinState state = settings.IsLocked ? SkinState::Locked : SkinState::Unlocked;
        for (size_t i = 0; i < settings.Items.size(); ++i) {
            SkinShopSkinSettingsData& item = settings.Items[i];
            // The index is the position within this bundle, not within the type, so two bundles of
            // one type both start at 0. The sprite and prefab references are passed as addresses
            // inside the settings item, not as copies.
            bundle.Skins().push_back(std::make_unique<SkinData>(static_cast<int32_t>(i), settings.Type, settings.Rarity, state,
                                                                &item.SpriteReference, &item.PrefabReference));
        }
    }
    // Bundles are walked in authored order, so a type's list runs through its first bundle, then
    // its next. With bundles of 3 and 5 skins of one type, index 1 of the second bundle sits at
    // list position 4.
    for (SkinShopBundleData& bundle : _bundles)
        for (auto& skin : bundle.Skins()) _skinsArrayByType[bundle.Type()].push_back(skin.get());
}

// Returns null for an unknown pair instead of throwing, which lets LoadState probe with numbers
// read from a save. The first match wins, so a type and rarity pair has to be unique to be
// reachable in full.
const SkinShopBundleData* SkinShopModel::FindBundle(SkinType type, SkinRarity rarity) const {
    for (const SkinShopBundleData& bundle : _bundles)
        if (bundle.Type() == type && bundle.Rarity() == rarity) return &bundle;
    return nullptr;
}

const SkinShopBundleData& SkinShopModel::Bundle(SkinType type, SkinRarity rarity) const {
    if (const SkinShopBundleData* bundle = FindBundle(type, rarity)) return *bundle;
    throw Zelmo::ZelmoException(*this, fmt::format("There is no skins of type \"{}:{}\".", qv::EnumName(type), qv::EnumName(rarity)));
}

// A type without skins gives an empty list, so lookups by type alone return nothing or 0, where
// those that also take a rarity throw through Bundle. The static empty vector gives the returned
// reference something lasting to refer to.
const std::vector<SkinData*>& SkinShopModel::SkinsOf(SkinType type) const {
    static const std::vector<SkinData*> none;
    auto found = _skinsArrayByType.find(type);
    return found == _skinsArrayByType.end() ? none : found->second;
}

namespace {
template <class Keep>
std::vector<SkinData*> Filter(const std::vector<SkinData*>& skins, Keep keep) {
    std::vector<SkinData*> kept;
    for (SkinData* skin : skins)
        if (keep(*skin)) kept.push_back(skin);
    return kept;
}
template <class Keep>
int Count(const std::vector<SkinData*>& skins, Keep keep) {
    return static_cast<int>(std::count_if(skins.begin(), skins.end(), [&](const SkinData* s) { return keep(*s); }));
}
bool IsLocked(const SkinData& s) { return s.State == SkinState::Locked; }
// Covers skins on sale as well as those the player has, whereas IsUnlocked matches the on-sale
// state alone.
bool IsNotLocked(const SkinData& s) { return s.State != SkinState::Locked; }
bool IsUnlocked(const SkinData& s) { return s.State == SkinState::Unlocked; }
bool IsOwned(const SkinData& s) { return s.IsOwned(); }
bool IsNotOwned(const SkinData& s) { return s.IsNotOwned(); }
}  // namespace

// The caller gets its own copy of the list, but the pointers lead to the model's skins, so writing
// through them changes the catalogue.
std::vector<SkinData*> SkinShopModel::GetSkinsData(SkinType type) const { return SkinsOf(type); }

std::vector<SkinData*> SkinShopModel::GetSkinsData(SkinType type, SkinRarity rarity) const {
    std::vector<SkinData*> skins;
    for (const auto& skin : Bundle(type, rarity).Skins()) skins.push_back(skin.get());
    return skins;
}

SkinData& SkinShopModel::GetSkinData(SkinType type, SkinRarity rarity, int index) const {
    const SkinShopBundleData& bundle = Bundle(type, rarity);
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge position.
    if (index < 0 || index >= static_cast<int>(bundle.Skins().size()))
        throw Zelmo::ZelmoException(*this, fmt::format("There is no skin of type \"{}:{}\" with index {}.", qv::EnumName(type),
                                                       qv::EnumName(rarity), index));
    return *bundle.Skins()[static_cast<size_t>(index)];
}

int SkinShopModel::GetSkinsCount(SkinType type) const { return static_cast<int>(SkinsOf(type).size()); }
int SkinShopModel::GetSkinsCount(SkinType type, SkinRarity rarity) const {
    return static_cast<int>(Bundle(type, rarity).Skins().size());
}
SkinState SkinShopModel::GetSkinState(SkinType type, SkinRarity rarity, int index) const {
    return GetSkinData(type, rarity, index).State;
}
std::vector<SkinData*> SkinShopModel::GetNotLockedSkins(SkinType type) const { return Filter(SkinsOf(type), IsNotLocked); }
std::vector<SkinData*> SkinShopModel::GetUnlockedSkins(SkinType type) const { return Filter(SkinsOf(type), IsUnlocked); }
std::vector<SkinData*> SkinShopModel::GetNotOwnedSkins(SkinType type) const { return Filter(SkinsOf(type), IsNotOwned); }
std::vector<SkinData*> SkinShopModel::GetNotOwnedSkins(SkinType type, SkinRarity rarity) const {
    return Filter(GetSkinsData(type, rarity), IsNotOwned);
}
int SkinShopModel::GetOwnedSkinsCount(SkinType type, SkinRarity rarity) const { return Count(GetSkinsData(type, rarity), IsOwned); }
int SkinShopModel::GetNotOwnedSkinsCount(SkinType type, SkinRarity rarity) const {
    return Count(GetSkinsData(type, rarity), IsNotOwned);
}
bool SkinShopModel::HasSkinsWithState(SkinType type, SkinState state) const {
    return Count(SkinsOf(type), [state](const SkinData& s) { return s.State == state; }) > 0;
}
bool SkinShopModel::HasSkinsWithState(SkinType type, SkinRarity rarity, SkinState state) const {
    return Count(GetSkinsData(type, rarity), [state](const SkinData& s) { return s.State == state; }) > 0;
}
bool SkinShopModel::HasLockedSkins(SkinType type, SkinRarity rarity) const { return Count(GetSkinsData(type, rarity), IsLocked) > 0; }
bool SkinShopModel::HasUnlockedSkins(SkinType type) const { return Count(SkinsOf(type), IsUnlocked) > 0; }
bool SkinShopModel::HasUnlockedSkins(SkinType type, SkinRarity rarity) const {
    return Count(GetSkinsData(type, rarity), IsUnlocked) > 0;
}
bool SkinShopModel::HasNotLockedSkins(SkinType type) const { return Count(SkinsOf(type), IsNotLocked) > 0; }
bool SkinShopModel::HasNotOwnedSkins(SkinType type) const { return Count(SkinsOf(type), IsNotOwned) > 0; }

int SkinShopModel::GetTotalUnlockedSkins() const {
    int total = 0;
    for (const SkinShopBundleData& bundle : _bundles)
        for (const auto& skin : bundle.Skins()) total += IsUnlocked(*skin) ? 1 : 0;
    return total;
}

// Walks at most n positions and stops at the first Locked one. With 8 skins and a start of 6 it
// looks at 6, then 7, then stays on 7 until the loop ends; a start of 20 looks at 7 alone. An
// empty bundle skips the loop, which matters because std::clamp needs its upper bound, here n - 1,
// not to be below 0.
SkinData* SkinShopModel::GetFirstLockedSkin(SkinType type, SkinRarity rarity, int startIndex) const {
    const auto& skins = Bundle(type, rarity).Skins();
    const int n = static_cast<int>(skins.size());
    for (int i = 0; i < n; ++i) {
        const int at = std::clamp(startIndex + i, 0, n - 1);
        if (IsLocked(*skins[static_cast<size_t>(at)])) return skins[static_cast<size_t>(at)].get();
    }
    return nullptr;
}

int SkinShopModel::GetFirstLockedSkinIndex(SkinType type, SkinRarity rarity, int startIndex) const {
    const SkinData* skin = GetFirstLockedSkin(type, rarity, startIndex);
    return skin ? skin->Index() : -1;
}

// Collects the skins not owned and shifts the iteration back by the owned ones at or before that
// list position. With 5 skins, 0 and 2 owned, and iteration 3, the available list is 1, 3, 4 and
// the shift is 2, so position 1 picks skin 3. The opening check ensures the list handed to
// GetLooped is not empty.
SkinData& SkinShopModel::GetNotOwnedSkinData(SkinType type, int iteration) const {
    if (!HasNotOwnedSkins(type)) throw Zelmo::ZelmoException(*this, "There is no available skins");
    const std::vector<SkinData*>& skins = SkinsOf(type);
    std::vector<SkinData*> available;
    int owned = 0;
    for (size_t i = 0; i < skins.size(); ++i) {
        if (skins[i]->IsNotOwned())
            available.push_back(skins[i]);
        else if (static_cast<int64_t>(i) <= iteration)
            ++owned;
    }
    qv::Log::Info("[SkinShopModel] Iteration:{}, Available:{}/{}, Owned:{}", iteration, available.size(), skins.size(), owned);
    // The difference can fall outside the list: with skin 0 owned, iteration 0 gives -1, and a
    // large iteration runs past the end. GetLooped receives it as it is, computed in 64 bits.
    return *Zelmo::ArrayExtension::GetLooped(std::span<SkinData* const>(available), static_cast<int64_t>(iteration) - owned);
}

bool SkinShopModel::HasActiveSkin(SkinType type) const { return _activeSkinByType.contains(type); }

SkinData& SkinShopModel::GetActiveSkinData(SkinType type) const {
    auto found = _activeSkinByType.find(type);
    if (found == _activeSkinByType.end())
        throw Zelmo::ZelmoException(*this, fmt::format("There is no active skin of type \"{}\".", qv::EnumName(type)));
    return *found->second;
}

int SkinShopModel::GetActiveSkinIndex(SkinType type) const { return GetActiveSkinData(type).Index(); }

void SkinShopModel::SetSkinUnlocked(SkinType type, SkinRarity rarity, int index) { SetSkinUnlocked(GetSkinData(type, rarity, index)); }

void SkinShopModel::SetSkinUnlocked(SkinData& skin) {
    // Just the position within the bundle is kept, so this number alone does not tell which type
    // or rarity was unlocked.
    _lastUnlockedSkinIndex = skin.Index();
    // A worn hat put back on sale is no longer worn.
    auto found = _activeSkinByType.find(skin.Type());
    // The pointer comparison keeps a different worn skin of the same type in place.
    if (found != _activeSkinByType.end() && found->second == &skin) _activeSkinByType.erase(found);
    skin.State = SkinState::Unlocked;
}

void SkinShopModel::SetSkinOwned(SkinType type, SkinRarity rarity, int index) {
    SkinData& skin = GetSkinData(type, rarity, index);
    if (skin.State == SkinState::Equipped) return;  // already owned, and stays worn
    // Has to be read before the state is overwritten, or no skin would ever count as new.
    const bool isNew = skin.IsNotOwned();
    skin.State = SkinState::Owned;
    if (isNew) NewSkinCollected.Invoke();
}

void SkinShopModel::SetActiveSkin(SkinType type, SkinRarity rarity, int index) { SetActiveSkin(GetSkinData(type, rarity, index)); }

void SkinShopModel::SetActiveSkin(SkinData& skin) {
    // Runs before the ownership test on purpose: putting on the skin already worn first turns it
    // back to Owned, so it is not taken for new and no signal is raised.
    ResetActiveSkin(skin.Type());
    const bool isNew = skin.IsNotOwned();
    skin.State = SkinState::Equipped;
    _activeSkinByType[skin.Type()] = &skin;
    // Raised last, so listeners find the skin Equipped and the worn map already pointing at it.
    if (isNew) NewSkinCollected.Invoke();
}

void SkinShopModel::ResetActiveSkin(SkinType type) {
    auto found = _activeSkinByType.find(type);
    if (found == _activeSkinByType.end()) return;
    // The state is written before the erase, since erasing the entry invalidates the iterator.
    found->second->State = SkinState::Owned;
    _activeSkinByType.erase(found);
}

void SkinShopModel::SetSkinState(SkinType type, SkinRarity rarity, int index, SkinState state) {
    GetSkinData(type, rarity, index).State = state;
}

// Applies each saved record to the skin at its type, rarity and index, using the numbers in the
// record and not those of the bundle record around it. Skins with no record keep the state
// Initialize gave them, so ones appended since the save start as authored. Changes go straight to
// the catalogue, without saving again.
void SkinShopModel::LoadState() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<SkinShopModelData> saved = _storage.LoadData<SkinShopModelData>(ShopStateKey, &outcome);
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) SaveState();
    if (!saved) return;
    for (const SkinShopBundleRecord& bundle : saved->_bundles)
        for (const SkinDataRecord& record : bundle._skins) {
            const auto type = static_cast<SkinType>(record._type);
            const auto rarity = static_cast<SkinRarity>(record._rarity);
            const bool knownState = record.State >= 0 && record.State <= static_cast<int32_t>(SkinState::Equipped);
            const SkinShopBundleData* known = FindBundle(type, rarity);
            // All the checks come before the skin is touched. The casts above may yield values
            // outside the enumerations, but such a pair matches no bundle, so FindBundle returns
            // null and the record is skipped.
            if (!knownState || !known || record._index < 0 || record._index >= static_cast<int32_t>(known->Skins().size())) {
                // A hat this version does not have, or a state it does not know: the rest still loads.
                qv::Log::Warning("[SkinShopModel] Skipping a saved hat the catalogue does not have: type {}, rarity {}, index {}, state {}",
                                 record._type, record._rarity, record._index, record.State);
                continue;
            }
            SkinData& skin = *known->Skins()[static_cast<size_t>(record._index)];
            // A negative saved counter is raised to 0.
            skin.SetTeasingCounter(std::max(0, record._teasingCounter));
            if (static_cast<SkinState>(record.State) == SkinState::Equipped) {
                // Owned first, so wearing it raises nothing; an earlier worn hat of the type goes back to Owned.
                skin.State = SkinState::Owned;
                SetActiveSkin(skin);
            } else {
                // Matters when a save lists the same skin twice: if an earlier record made it worn
                // and this one says otherwise, the later record wins and the worn entry has to go
                // with it.
                auto worn = _activeSkinByType.find(type);
                if (worn != _activeSkinByType.end() && worn->second == &skin) _activeSkinByType.erase(worn);
                skin.State = static_cast<SkinState>(record.State);
            }
        }
    _lastUnlockedSkinIndex = saved->_lastUnlockedSkinIndex;
}

// Copies the whole catalogue, untouched skins included, into records that hold no pointers, so the
// result stays as it is when the model changes later.
SkinShopModelData SkinShopModel::ToData() const {
    SkinShopModelData data;
    for (const SkinShopBundleData& bundle : _bundles) {
        SkinShopBundleRecord& record = data._bundles.emplace_back();
        record._type = static_cast<int32_t>(bundle.Type());
        record._rarity = static_cast<int32_t>(bundle.Rarity());
        for (const auto& skin : bundle.Skins())
            record._skins.push_back({skin->Index(), skin->TeasingCounter(), static_cast<int32_t>(skin->Type()),
                                     static_cast<int32_t>(skin->Rarity()), static_cast<int32_t>(skin->State)});
    }
    data._lastUnlockedSkinIndex = _lastUnlockedSkinIndex;
    return data;
}

void SkinShopModel::SaveState() { _storage.SaveData(ToData(), ShopStateKey); }

}  // namespace Game
