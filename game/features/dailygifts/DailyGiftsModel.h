#pragma once
// How far the player's chain of daily visits has come, saved as one JSON text under "DailyGiftsModel":
// {"<DaysChain>k__BackingField":3,"<LastVisitDateString>k__BackingField":"5249..."}.
//
//     DailyGiftsModel model(settings, storage, environment);   // DaysChain 0, first time, last visit now
//     model.LoadState();                                       // once, when saved progress is in use
//     model.IncreaseDaysChain();                               // capped at DaysForLargeGift; not saved
//     model.UpdateLastVisitDate();
//     model.SaveState();                                       // the visit and the chain in one commit
//
// The last visit is an instant (UTC); which calendar day it fell on is asked in the player's zone.
//
// Lifetime: one instance for the run of the game, bound by the daily gifts feature.
#include "engine/core/GameEnvironment.h"
#include "engine/serialization/Json.h"
#include "framework/extensions/DateTime.h"
#include "game/foundation/settings/DailyGiftsSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <memory>
#include <string>

namespace Game {

/// The saved form, member for member.
struct DailyGiftsModelData {
    int32_t DaysChain = 0;
    std::string LastVisitDateString;

    qv::Json ToSaveJson() const;
    static std::unique_ptr<DailyGiftsModelData> FromSaveJson(const qv::Json& json);
};

class DailyGiftsModel {
public:
    static constexpr const char* kKey = "DailyGiftsModel";

    DailyGiftsModel(DailyGiftsSettings& settings, StorageUtil& storage, qv::GameEnvironment& environment);

    /// The day of the chain reached: 0 before the first gift, never above DaysForLargeGift.
    int32_t DaysChain() const { return _daysChain; }
    /// The index of today's item: DaysChain - 1.
    int32_t ActiveDayIndex() const { return _daysChain - 1; }
    const std::string& LastVisitDateString() const { return _lastVisitDateString; }
    Zelmo::DateTime LastVisitDate() const { return _lastVisitDate; }
    /// True for a model that was never stored.
    bool IsFirstTime() const { return _isFirstTime; }

    /// Reads the saved text; none or an unreadable one changes nothing. A date it cannot read is logged and
    /// taken as now.
    void LoadState();
    /// Writes the chain and the last visit, and commits them.
    void SaveState();
    void UpdateLastVisitDate();
    /// +1 below DaysForLargeGift; no longer the first time. Not saved.
    void IncreaseDaysChain();
    /// Jumps to the large gift's day; no longer the first time. Not saved.
    void SetLastDay();
    void ResetDaysChain() { _daysChain = 0; }
    bool IsLastDay() const { return _daysChain == _settings.DaysForLargeGift; }

    /// Signed calendar days, in the player's zone, from the last visit to now: 1 on the next day.
    int GetDaysSinceLastVisit() const;

private:
    DailyGiftsSettings& _settings;
    StorageUtil& _storage;
    qv::GameEnvironment& _environment;
    int32_t _daysChain = 0;
    std::string _lastVisitDateString;
    Zelmo::DateTime _lastVisitDate;
    bool _isFirstTime = true;
};

}  // namespace Game
