/*
 * Holds the player's lasting progress and writes it whole under one key; most setters change a
 * field and save at once. Finishing a level takes two calls: ClaimLevelReward saves the reward
 * with the level number already one ahead, and IncreaseLevelNumber later makes that step in
 * memory. Between them _isLevelStepSaved and _badgesWithNextLevel tell ToSaveJson how the saved
 * values differ from the live ones. Loading copies the stored record first and clamps it
 * afterwards.
 */
#include "game/foundation/models/PlayerStateData.h"

#include "engine/core/Log.h"
#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/storage/StorageUtil.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Game {

StorageUtil& PlayerStateData::Storage() const {
    if (!_storage) throw std::logic_error("PlayerStateData: a record read from a save has no storage");
    return *_storage;
}

// The flag must be cleared before the save, or the step would be counted twice. From level 7, the
// claim saved 8 while memory kept 7; here memory becomes 8 and 8 is saved again, not 9.
void PlayerStateData::IncreaseLevelNumber() {
    _isLevelStepSaved = false;
    _badgesWithNextLevel = 0;
    if (_levelNumber < MaxPlayedLevelNumber) ++_levelNumber;
    SavePlayerState();
}

void PlayerStateData::SwitchSound() {
    _isSoundEnabled = !_isSoundEnabled;
    SavePlayerState();
}

void PlayerStateData::SwitchVibration() {
    _isVibrationEnabled = !_isVibrationEnabled;
    SavePlayerState();
}

void PlayerStateData::SetNoAdsPurchased() {
    _isNoAdsPurchased = true;
    SavePlayerState();
}

void PlayerStateData::SetLimitedOfferShown() {
    _isLimitedOfferShown = true;
    SavePlayerState();
}

void PlayerStateData::IncreaseGemsCount(const GemsIncreasedData& data) {
    // Saved before the listeners run: one that throws must not cost the player the gems.
    GemsBalance = qv::SaturatingAdd(GemsBalance, data.Amount);
    SavePlayerState();
    GemsIncreased.Invoke(data);
}

void PlayerStateData::ClaimLevelReward(const GemsIncreasedData& data) {
    GemsBalance = qv::SaturatingAdd(GemsBalance, data.Amount);
    _isLevelStepSaved = true;
    _badgesWithNextLevel = 0;  // the level's badges are now part of the saved step
    // Listeners run after the balance and flags are set but before the write, so what they change
    // in this record goes into the same save.
    LevelStepSaving.Invoke();
    SavePlayerState();
    GemsIncreased.Invoke(data);
}

// The badge shows in memory at once but is held back from saves until the level is claimed or
// stepped. With 4 badges this gives 5 live and 4 saved. At the maximum neither count moves, which
// keeps their difference right.
void PlayerStateData::IncreaseBadgesWithNextLevel() {
    if (BadgesUnlocked == INT32_MAX) return;
    ++BadgesUnlocked;
    ++_badgesWithNextLevel;
}

void PlayerStateData::DecreaseGemsCount(const GemsDecreasedData& data) {
    // INT64_MIN has no positive counterpart, so negating it would overflow; that amount leaves the
    // balance alone, though the save and the signal still follow.
    GemsBalance = data.Amount == INT64_MIN ? GemsBalance : qv::SaturatingAdd(GemsBalance, -data.Amount);
    SavePlayerState();
    GemsDecreased.Invoke(data);
}

// Unlike the increase and decrease, this raises no signal, so listeners are not told of the new
// balance.
void PlayerStateData::SetGemsCount(int64_t amount) {
    GemsBalance = amount;
    SavePlayerState();
}

void PlayerStateData::SetPlayerName(std::string_view name) {
    if (name == _playerName) return;
    // Checked before the assignment, so a name rejected by an exception leaves the old name and
    // the save as they were. An unchanged name has already returned without a save or signal.
    SaveJson::RequireUtf8(name, "player name");
    _playerName = std::string(name);
    SavePlayerState();
    PlayerNameChanged.Invoke();
}

void PlayerStateData::SavePlayerState() { Storage().SaveData(*this, PlayerStateKey); }

void PlayerStateData::LoadPlayerState() {
    qv::Log::Info("Load player state...");
    LoadOutcome outcome = LoadOutcome::Absent;
    auto saved = Storage().LoadData<PlayerStateData>(PlayerStateKey, &outcome);
    // With no record to copy this does nothing, and the current values stay. An absent save is not
    // written here; an unreadable one is replaced by those values.
    CopyFrom(saved.get());
    const bool clamped = saved && ClampSaved(*saved);
    if (outcome == LoadOutcome::Unreadable || clamped) SavePlayerState();
}

// Must run after CopyFrom, as it overwrites only the fields that were out of range. It tests the
// stored record rather than the live one because CopyFrom has already raised a low PowerLevel,
// which would hide the repair. A stored GemsBalance of -5 is logged, becomes 0 and makes the
// caller save.
bool PlayerStateData::ClampSaved(const PlayerStateData& saved) {
    bool changed = false;
    auto clamp = [&changed](auto& value, auto savedValue, int64_t low, int64_t high, std::string_view name) {
        const auto clamped = std::clamp<int64_t>(savedValue, low, high);
        if (clamped == savedValue) return;
        qv::Log::Warning("PlayerState: {} {} is outside {}..{}; it reads as {}", name, savedValue, low, high, clamped);
        value = static_cast<std::remove_reference_t<decltype(value)>>(clamped);
        changed = true;
    };
    clamp(_levelNumber, saved._levelNumber, 0, MaxPlayedLevelNumber, "_levelNumber");
    clamp(GemsBalance, saved.GemsBalance, 0, INT64_MAX, "GemsBalance");
    clamp(PowerLevel, saved.PowerLevel, MinPowerLevel, INT32_MAX, "PowerLevel");
    clamp(BallLevel, saved.BallLevel, 0, INT32_MAX, "BallLevel");
    clamp(BadgesUnlocked, saved.BadgesUnlocked, 0, INT32_MAX, "BadgesUnlocked");
    return changed;
}

void PlayerStateData::CopyFrom(const PlayerStateData* source) {
    if (!source) return;
    _isVibrationEnabled = source->_isVibrationEnabled;
    _isSoundEnabled = source->_isSoundEnabled;
    _isNoAdsPurchased = source->_isNoAdsPurchased;
    _isLimitedOfferShown = source->_isLimitedOfferShown;
    _levelNumber = source->_levelNumber;
    GemsBalance = source->GemsBalance;
    PowerLevel = std::max(MinPowerLevel, source->PowerLevel);
    BallLevel = source->BallLevel;
    BadgesUnlocked = source->BadgesUnlocked;
    // Saved badge counts already exclude the held-back ones, so a copied record starts with none
    // pending.
    _badgesWithNextLevel = 0;
    _playerName = source->_playerName;
}

qv::Json PlayerStateData::ToSaveJson() const {
    // The save is of a fresh record that copied this one, so the two flags CopyFrom skips keep their defaults.
    qv::Json::ObjectType members;
    members.reserve(12);
    members.emplace_back("_isVibrationEnabled", _isVibrationEnabled);
    members.emplace_back("_isSoundEnabled", _isSoundEnabled);
    members.emplace_back("_isNoAdsPurchased", _isNoAdsPurchased);
    members.emplace_back("_isLimitedOfferShown", _isLimitedOfferShown);
    members.emplace_back("_isVipSubscription", false);
    // At MaxPlayedLevelNumber the step is not written ahead, matching IncreaseLevelNumber, which
    // stops there too.
    const bool step = _isLevelStepSaved && _levelNumber < MaxPlayedLevelNumber;
    members.emplace_back("_levelNumber", step ? _levelNumber + 1 : _levelNumber);
    members.emplace_back("IsEnabledUI", true);
    members.emplace_back("GemsBalance", GemsBalance);
    members.emplace_back("PowerLevel", std::max(MinPowerLevel, PowerLevel));
    members.emplace_back("BallLevel", BallLevel);
    members.emplace_back("BadgesUnlocked", BadgesUnlocked - _badgesWithNextLevel);
    members.emplace_back("<PlayerName>k__BackingField", _playerName);
    return qv::Json(std::move(members));
}

// Values are taken as stored, without range checks; LoadPlayerState clamps them later. The keys
// must match those in ToSaveJson letter for letter. The record has no storage, so saving through
// it throws.
std::unique_ptr<PlayerStateData> PlayerStateData::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "PlayerState");
    std::unique_ptr<PlayerStateData> record(new PlayerStateData());
    SaveJson::Read(object, "_isVibrationEnabled", record->_isVibrationEnabled);
    SaveJson::Read(object, "_isSoundEnabled", record->_isSoundEnabled);
    SaveJson::Read(object, "_isNoAdsPurchased", record->_isNoAdsPurchased);
    SaveJson::Read(object, "_isLimitedOfferShown", record->_isLimitedOfferShown);
    SaveJson::Read(object, "_isVipSubscription", record->_isVipSubscription);
    SaveJson::Read(object, "_levelNumber", record->_levelNumber);
    SaveJson::Read(object, "IsEnabledUI", record->IsEnabledUI);
    SaveJson::Read(object, "GemsBalance", record->GemsBalance);
    SaveJson::Read(object, "PowerLevel", record->PowerLevel);
    SaveJson::Read(object, "BallLevel", record->BallLevel);
    SaveJson::Read(object, "BadgesUnlocked", record->BadgesUnlocked);
    SaveJson::Read(object, "<PlayerName>k__BackingField", record->_playerName);
    return record;
}

}  // namespace Game
