#pragma once
// Which playable characters the player owns and which one the hero wears, saved as one JSON text under
// "CharactersModel".
//
//     CharactersModel model(settings, storage);    // first character worn, the others locked
//     model.LoadState();                           // once, after the player state is loaded
//     model.SetActiveSkinIndex(2);                 // worn at once, SkinChanged raised, saved
//
// The first level's introduction unlocks every character for the moment (UnlockAllSkins) and locks again
// what was not chosen (LockNotAppliedSkins). Those temporary unlocks are never written: a save made during
// the introduction stores them as locked, so quitting mid-way gives nothing away.
//
// Lifetime: one instance for the run of the game, bound by the characters feature.
#include "engine/serialization/Json.h"
#include "framework/signals/Signal.h"
#include "game/features/characters/CharacterSkinModel.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

/// The saved form: `_skinStates` is the per-position state list of older saves, written empty.
struct CharactersModelData {
    std::vector<int32_t> _skinStates;
    std::optional<std::vector<CharacterSkinModel>> _skins;
    int32_t ActiveSkinIndex = 0;
    QV_FIELDS(CharactersModelData, _skinStates, _skins, ActiveSkinIndex);

    qv::Json ToSaveJson() const { return qv::ToJson(*this); }
    static std::unique_ptr<CharactersModelData> FromSaveJson(const qv::Json& json) {
        return std::make_unique<CharactersModelData>(qv::FromJson<CharactersModelData>(json, "CharactersModel"));
    }
};

class CharactersModel {
public:
    static constexpr const char* kKey = "CharactersModel";

    CharactersModel(CharactersSettings& settings, StorageUtil& storage);

    /// Raised after the worn character changed.
    Zelmo::Signal<> SkinChanged;

    const std::vector<CharacterSkinModel>& Skins() const { return _skins; }
    const std::vector<int32_t>& SkinStates() const { return _skinStates; }
    int ActiveSkinIndex() const { return _activeSkinIndex; }
    /// Memory only: the switching clamps an index that an older save left outside the list.
    void SetActiveSkinIndexInMemory(int index) { _activeSkinIndex = index; }

    /// Reads the saved text; an absent or unreadable one keeps the fresh model. Does not save.
    void LoadState();
    /// Writes the whole model and commits it, when saved progress is in use.
    void SaveState();
    /// The worn character becomes Unlocked, `value` Applied and worn; raises SkinChanged, then saves.
    /// An index outside the list is refused with an error logged: nothing changes.
    void SetActiveSkinIndex(int value);
    /// Ignored outside the list; Applied also makes it the worn one.
    void SetSkinState(int index, CharacterSkinState state);
    /// Memory only: every character not worn becomes Unlocked, for the introduction.
    void UnlockAllSkins();
    /// Memory only: every character not worn becomes Locked.
    void LockNotAppliedSkins();
    /// Adds a watched video to the character at `index` clamped into the list; the new count.
    int IncreaseAdsCounter(int index);
    bool IsSkinUnlocked(int index) const;
    /// The saved form of the model now.
    CharactersModelData ToData() const;

private:
    bool Inside(int index) const { return index >= 0 && index < static_cast<int>(_skins.size()); }

    CharactersSettings& _settings;
    StorageUtil& _storage;
    std::vector<int32_t> _skinStates;
    std::vector<CharacterSkinModel> _skins;
    int _activeSkinIndex = 0;
    /// Characters that the introduction unlocked for the moment; saved as Locked.
    std::vector<bool> _temporary;
};

}  // namespace Game
