#pragma once
// The missions' saved state: one record per mission type (in the order of the definitions), the place in
// the queue of first offers, the claims towards the best prize and towards the next cooldown, and when the
// cooldown ends. Saved whole as one JSON text under "MissionsModel".
//
//     MissionsModel model(settings, storage, environment);   // every record Disabled
//     model.LoadState();                                      // once, when the player state is loaded
//     model.IncrementCooldownCounter();                       // may start a cooldown; the caller saves
//     model.SaveState();
//
// The board (which record each slot shows) is not saved: it is refilled from the records at every start.
// The cooldown's end is saved as text ("2024-05-01T14:30:00+00:00") and read back as the instant it names,
// whatever the time zone at writing and at reading.
//
// Lifetime: one instance for the run of the game, bound by the missions feature. Records keep their
// addresses for the model's life, so the progress controllers may hold them.
#include "engine/core/GameEnvironment.h"
#include "engine/serialization/Json.h"
#include "game/features/missions/MissionData.h"
#include "game/foundation/settings/MissionsSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

/// The saved form, as read back.
struct MissionsModelData {
    struct Mission {
        int32_t Type = 0, State = 0, Iteration = 0, Value = 0, GoalValue = 0;
        int64_t Rewards = 0;
    };
    std::vector<Mission> Missions;
    int32_t NextMissionIndex = 0;
    int32_t BestPrizeProgress = 0;
    int32_t CooldownCounter = 0;
    std::string CooldownEndTimeString;

    static std::unique_ptr<MissionsModelData> FromSaveJson(const qv::Json& json);
};

class MissionsModel {
public:
    static constexpr const char* kKey = "MissionsModel";

    /// Throws std::invalid_argument when a type is defined twice.
    MissionsModel(MissionsSettings& settings, StorageUtil& storage, qv::GameEnvironment& environment);

    std::vector<std::unique_ptr<MissionData>>& Missions() { return _missions; }
    int32_t NextMissionIndex() const { return _nextMissionIndex; }
    int32_t BestPrizeProgress() const { return _bestPrizeProgress; }
    int32_t CooldownCounter() const { return _cooldownCounter; }
    /// Seconds since 1970 UTC.
    double CooldownEndTime() const { return _cooldownEndTime; }
    const std::string& CooldownEndTimeString() const { return _cooldownEndTimeString; }

    void LoadState();
    void SaveState();
    /// Writes the model without committing: the next save of any key (the gems of a claim) commits both.
    void StageState();
    qv::Json ToSaveJson() const;

    /// The record of the type, or null when it has no definition.
    MissionData* GetMissionData(MissionType type);
    void IncrementNextMissionIndex() { ++_nextMissionIndex; }
    /// Never beyond the chain.
    void IncrementBestPrizeProgress();
    void ResetBestPrizeProgress() { _bestPrizeProgress = 0; }
    bool IsBestPrizeReached() const { return _bestPrizeProgress == _settings.BestPrizeChain; }
    /// Counts a claim; the claim that fills the chain starts a cooldown of CooldownHoursDuration hours.
    void IncrementCooldownCounter();
    /// The cooldown ends 15 seconds from now; saved (developer keys).
    void SpeedUpCooldown();
    /// Until and including the end instant.
    bool IsCooldown() const;
    /// Whole seconds to the end, truncated toward zero; negative once the end is a second or more past.
    int64_t GetCooldownRemainingSeconds() const;
    int GetCompletedActiveMissionsCount() const;
    /// The records not Disabled, in definition order.
    std::vector<MissionData*> GetActiveMissions() const;
    /// Null for an empty slot or one outside the board.
    MissionData* GetActiveMission(int slot) const;
    void SetActiveMission(int slot, MissionData* mission);
    int BoardSize() const { return static_cast<int>(_board.size()); }

    /// "yyyy-MM-ddTHH:mm:sszzz" of a UTC instant: the offset is always +00:00.
    static std::string FormatEndTime(double unixSeconds);
    /// The UTC instant of such a text with any offset; empty when it does not parse.
    static std::optional<double> ParseEndTime(const std::string& text);

private:
    double Now() const { return _environment.clock.Now(); }
    void SetCooldownEnd(double unixSeconds);

    MissionsSettings& _settings;
    StorageUtil& _storage;
    qv::GameEnvironment& _environment;
    std::vector<std::unique_ptr<MissionData>> _missions;
    int32_t _nextMissionIndex = 0;
    int32_t _bestPrizeProgress = 0;
    int32_t _cooldownCounter = 0;
    double _cooldownEndTime = 0;
    std::string _cooldownEndTimeString;
    std::map<MissionType, MissionData*> _lookup;
    std::vector<MissionData*> _board;
};

}  // namespace Game
