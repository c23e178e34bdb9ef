#pragma once
// The saved state of the player: settings, the no-advertisements purchase, level, gems, power and name.
// Every writer saves at once, under "PlayerState", as one committed JSON text.
//
//     Game::PlayerStateData player(storage);
//     player.LoadPlayerState();                           // keeps the defaults when nothing readable is saved
//     player.GemsIncreased.AddListener({this, &GemsBalanceController::OnGems});
//     player.IncreaseGemsCount({50, point, GemsChangerGroupType::Core, GemsChangerId::Win});  // saves, then signals
//
// Saved members, in this order and with these keys: "_isVibrationEnabled", "_isSoundEnabled",
// "_isNoAdsPurchased", "_isLimitedOfferShown", "_isVipSubscription", "_levelNumber", "IsEnabledUI",
// "GemsBalance", "PowerLevel", "BallLevel", "BadgesUnlocked", "<PlayerName>k__BackingField".
// "_isVipSubscription" and "IsEnabledUI" are always saved as false and true, and loading leaves them as they
// are: nothing in the game may turn a subscription on from a save, nor hide the interface for good.
//
// Lifetime: holds the storage by reference. Signals are the object's own and die with it.
#include "engine/serialization/Json.h"
#include "framework/signals/Signal.h"
#include "game/foundation/models/GemsChangeData.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class StorageUtil;

class PlayerStateData {
public:
    static constexpr std::string_view PlayerStateKey = "PlayerState";
    static constexpr int32_t MinPowerLevel = 1;
    /// The highest level number played: the shown number (plus one) and the level's seed still fit 32 bits.
    static constexpr int32_t MaxPlayedLevelNumber = INT32_MAX - 1;

    explicit PlayerStateData(StorageUtil& storage) : _storage(&storage) {}
    virtual ~PlayerStateData() = default;
    PlayerStateData(const PlayerStateData&) = delete;
    PlayerStateData& operator=(const PlayerStateData&) = delete;

    bool IsVibrationEnabled() const { return _isVibrationEnabled; }
    bool IsSoundEnabled() const { return _isSoundEnabled; }
    bool IsNoAdsPurchased() const { return _isNoAdsPurchased; }
    bool IsAdsAvailable() const { return !_isNoAdsPurchased; }
    bool IsLimitedOfferShown() const { return _isLimitedOfferShown; }
    bool IsLimitedOfferNotShown() const { return !_isLimitedOfferShown; }
    bool IsVipSubscription() const { return _isVipSubscription; }
    /// The level played, counted from 0; the interface shows it plus one. It stays within
    /// 0..MaxPlayedLevelNumber: a save outside (edited or damaged) loads as the nearest end, and counting stops at the top.
    int32_t LevelNumber() const {
        return static_cast<int32_t>(std::clamp<int64_t>(_levelNumber, 0, MaxPlayedLevelNumber));
    }
    const std::string& PlayerName() const { return _playerName; }

    bool IsEnabledUI = true;
    int64_t GemsBalance = 0;
    /// Never below MinPowerLevel after a load.
    int32_t PowerLevel = MinPowerLevel;
    /// Eggs each run starts with.
    int32_t BallLevel = 0;
    int32_t BadgesUnlocked = 0;

    Zelmo::Signal<GemsIncreasedData> GemsIncreased;
    Zelmo::Signal<GemsDecreasedData> GemsDecreased;
    Zelmo::Signal<> PlayerNameChanged;
    /// Raised inside ClaimLevelReward just before the save that takes the step past the won level: what
    /// belongs to that level is staged here (StorageUtil::StageData) and lands in the same commit.
    Zelmo::Signal<> LevelStepSaving;

    // Writers that save at once.
    void IncreaseLevelNumber();
    void SwitchSound();
    void SwitchVibration();
    /// Records the purchase; advertisement services read IsNoAdsPurchased before every request.
    void SetNoAdsPurchased();
    void SetLimitedOfferShown();
    /// Adds, saves, then raises GemsIncreased (saved first, so a throwing listener loses nothing). The balance is
    /// not checked: spenders check it first. Gem changes stop at the limits of 64 bits rather than wrap.
    void IncreaseGemsCount(const GemsIncreasedData& data);
    /// Pays a won level's reward and saves it together with the step past that level, in one commit, then
    /// raises GemsIncreased. The level number shown stays until IncreaseLevelNumber, once the popups behind the
    /// win have closed; meanwhile every save writes the next level's number, so a game killed at any instant
    /// keeps the reward and never plays the level again to pay it twice.
    void ClaimLevelReward(const GemsIncreasedData& data);
    /// A claimed level's step is saved but not yet played.
    bool IsLevelStepSaved() const { return _isLevelStepSaved; }
    /// One more badge now, saved only with the level's step (ClaimLevelReward or IncreaseLevelNumber): saves in
    /// between write the count without it, so a game left on the win popup replays the level and earns that
    /// badge once.
    void IncreaseBadgesWithNextLevel();
    void DecreaseGemsCount(const GemsDecreasedData& data);
    void SetGemsCount(int64_t amount);
    /// Saves and raises PlayerNameChanged when the name differs (byte for byte). Throws
    /// std::invalid_argument for text that is not UTF-8, which could not be saved.
    void SetPlayerName(std::string_view name);
    /// Sets the level number without saving (developer tools).
    void SetDebugLevel(int64_t level) {
        _levelNumber = level;
        _isLevelStepSaved = false;
    }

    void SavePlayerState();
    /// Reads "PlayerState" into this object. Nothing saved keeps the current values; an unreadable text is
    /// logged and replaced at once by this object's values, so the key is valid JSON again. Values no game could
    /// have saved (negative gems, level, eggs or badges; a power level below 1) load as the nearest valid value,
    /// each logged, and the repaired state is saved at once.
    void LoadPlayerState();
    /// Copies the saved members but the subscription flag and IsEnabledUI; PowerLevel at least 1. Null: nothing.
    void CopyFrom(const PlayerStateData* source);

    /// The saved text's members, in their fixed order.
    qv::Json ToSaveJson() const;
    static std::unique_ptr<PlayerStateData> FromSaveJson(const qv::Json& json);

protected:
    StorageUtil& Storage() const;

private:
    PlayerStateData() = default;
    /// Clamps this object's copy of `saved` into range; answers whether anything changed.
    bool ClampSaved(const PlayerStateData& saved);

    StorageUtil* _storage = nullptr;  // null only for a record read from a save
    bool _isVibrationEnabled = true;
    bool _isSoundEnabled = true;
    bool _isNoAdsPurchased = false;
    bool _isLimitedOfferShown = false;
    bool _isVipSubscription = false;
    /// Badges earned on the level being left, not yet saved.
    int32_t _badgesWithNextLevel = 0;
    int64_t _levelNumber = 0;
    bool _isLevelStepSaved = false;  // not stored: the saved number already counts the step
    std::string _playerName = "Player";
};

}  // namespace Game
