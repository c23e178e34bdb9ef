/*
 * Keeps one record per character, the index of the worn one and a parallel flag for unlocks that
 * are only temporary. The constructor builds a fresh list sized by the settings, and LoadState
 * then overlays a stored save on it, so the list keeps that length. SetActiveSkinIndex writes its
 * change itself, while the other mutators touch memory only and leave saving to their caller. Each
 * write goes through ToData, which turns temporary unlocks back to locked.
 */
#include "game/features/characters/CharactersModel.h"

#include "engine/core/Log.h"
#include "game/foundation/core/App.h"

#include <algorithm>

namespace Game {

CharactersModel::CharactersModel(CharactersSettings& settings, StorageUtil& storage) : _settings(settings), _storage(storage) {
    for (int i = 0; i < _settings.TotalSkins(); ++i) {
        CharacterSkinModel record;
        record.Index = i;
        record.SetState(i == 0 ? CharacterSkinState::Applied : CharacterSkinState::Locked);
        _skins.push_back(record);
    }
    // Indexed by the same position as _skins, so the two must stay equal in size.
    _temporary.assign(_skins.size(), false);
}

void CharactersModel::LoadState() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<CharactersModelData> stored = _storage.LoadData<CharactersModelData>(kKey, &outcome);
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) SaveState();
    if (!stored) return;
    _activeSkinIndex = stored->ActiveSkinIndex;
    std::fill(_temporary.begin(), _temporary.end(), false);
    if (stored->_skins) {
        // Matched by Index, not by position: with four characters and saved indices 0, 1 and 7,
        // record 7 is dropped while 2 and 3 keep their fresh Locked state.
        for (const CharacterSkinModel& saved : *stored->_skins)
            for (CharacterSkinModel& record : _skins)
                if (record.Index == saved.Index) {
                    record.CopyFrom(saved);
                    break;
                }
        return;
    }
    // An older save: one state per position.
    for (size_t i = 0; i < _skins.size(); ++i) {
        CharacterSkinModel record;
        record.Index = static_cast<int32_t>(i);
        // The size test must come first, as it guards both reads after it. A missing position or a
        // value such as 5 falls back to Locked.
        const bool known = i < stored->_skinStates.size() && stored->_skinStates[i] >= 0 && stored->_skinStates[i] <= 2;
        record.State = known ? stored->_skinStates[i] : static_cast<int32_t>(CharacterSkinState::Locked);
        _skins[i] = record;
    }
}

CharactersModelData CharactersModel::ToData() const {
    CharactersModelData data;
    data.ActiveSkinIndex = _activeSkinIndex;
    // Edits a copy, so the temporary unlocks stay usable in memory after a save.
    std::vector<CharacterSkinModel> skins = _skins;
    for (size_t i = 0; i < skins.size(); ++i)
        if (_temporary[i] && skins[i].GetState() == CharacterSkinState::Unlocked) skins[i].SetState(CharacterSkinState::Locked);
    data._skins = std::move(skins);
    return data;
}

void CharactersModel::SaveState() {
    if (!App::IsProgressAvailable()) return;
    _storage.SaveData(ToData(), kKey);
}

void CharactersModel::SetActiveSkinIndex(int value) {
    if (!Inside(value)) {
        qv::Log::Error("[CharactersModel] There is no character {} to wear.", value);
        return;
    }
    // Released before the new one is applied, so choosing the character already worn still ends as
    // Applied. The range test is needed because LoadState stores the saved index unchecked.
    if (Inside(_activeSkinIndex)) _skins[static_cast<size_t>(_activeSkinIndex)].SetState(CharacterSkinState::Unlocked);
    _skins[static_cast<size_t>(value)].SetState(CharacterSkinState::Applied);
    // Chosen, so owned for good, also when the introduction offered it.
    _temporary[static_cast<size_t>(value)] = false;
    _activeSkinIndex = value;
    // Raised once the index and both records are in place, so a listener reads the finished
    // change.
    SkinChanged.Invoke();
    SaveState();
}

void CharactersModel::SetSkinState(int index, CharacterSkinState state) {
    if (!Inside(index)) return;
    _skins[static_cast<size_t>(index)].SetState(state);
    _temporary[static_cast<size_t>(index)] = false;
    if (state == CharacterSkinState::Applied) _activeSkinIndex = index;
}

void CharactersModel::UnlockAllSkins() {
    for (size_t i = 0; i < _skins.size(); ++i) {
        CharacterSkinModel& record = _skins[i];
        if (record.GetState() == CharacterSkinState::Applied) continue;
        // An Unlocked character gets no flag: it is already owned, and ToData would otherwise save
        // it as Locked.
        if (record.GetState() == CharacterSkinState::Locked) _temporary[i] = true;
        record.SetState(CharacterSkinState::Unlocked);
    }
}

void CharactersModel::LockNotAppliedSkins() {
    for (size_t i = 0; i < _skins.size(); ++i) {
        if (_skins[i].GetState() != CharacterSkinState::Applied) _skins[i].SetState(CharacterSkinState::Locked);
        _temporary[i] = false;
    }
}

int CharactersModel::IncreaseAdsCounter(int index) {
    if (_skins.empty()) return 0;
    // With 12 characters, index 15 counts for 11 and -1 for 0. The empty test above keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    CharacterSkinModel& record = _skins[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_skins.size()) - 1))];
    return ++record.AdsCounter;
}

bool CharactersModel::IsSkinUnlocked(int index) const { return Inside(index) && _skins[static_cast<size_t>(index)].IsOwned(); }

}  // namespace Game
