/*
 * Keeps the chain of daily visits in memory and moves it to and from its saved text. Loading
 * replaces the constructor's values with the stored ones; after that the mutators touch memory
 * only, until SaveState writes the result. The visit is held twice: day counting reads the
 * instant, and the text is rebuilt from it at each save. A new visit is therefore stored only if
 * UpdateLastVisitDate runs before SaveState, and the days since the last one have to be asked
 * before UpdateLastVisitDate moves it to now.
 */
#include "game/features/dailygifts/DailyGiftsModel.h"

#include "framework/extensions/DateTimeExtensions.h"
#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

// Both directions share these keys, which are part of the save format: with another spelling,
// values in existing saves would no longer be found.
constexpr std::string_view kDaysChainKey = "<DaysChain>k__BackingField";
constexpr std::string_view kLastVisitKey = "<LastVisitDateString>k__BackingField";

/// The instant as the player's wall clock shows it, for asking which calendar day it is.
Zelmo::DateTime ToLocal(Zelmo::DateTime instant, const qv::WallClock& clock) {
    // With an offset of +120 minutes, 7200 seconds' worth of ticks are added, so 23:30 UTC reads
    // as 01:30 on the next day. The offset is widened first, so the product is formed in 64 bits.
    // The result no longer names the same instant and must not be stored as one.
    return {instant.Ticks + int64_t{clock.UtcOffsetMinutes()} * 60 * Zelmo::DateTime::TicksPerSecond};
}

}  // namespace

qv::Json DailyGiftsModelData::ToSaveJson() const {
    qv::Json::ObjectType members;
    members.emplace_back(std::string(kDaysChainKey), DaysChain);
    members.emplace_back(std::string(kLastVisitKey), LastVisitDateString);
    return qv::Json(std::move(members));
}

std::unique_ptr<DailyGiftsModelData> DailyGiftsModelData::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "DailyGiftsModel");
    auto data = std::make_unique<DailyGiftsModelData>();
    SaveJson::Read(object, kDaysChainKey, data->DaysChain);
    SaveJson::Read(object, kLastVisitKey, data->LastVisitDateString);
    return data;
}

DailyGiftsModel::DailyGiftsModel(DailyGiftsSettings& settings, StorageUtil& storage, qv::GameEnvironment& environment)
    : _settings(settings), _storage(storage), _environment(environment), _lastVisitDate(DateTimeUtil::Now(environment.clock)) {}

// With DaysForLargeGift at 7, a stored chain of 9 becomes 7 and one of -2 becomes 0. The inner max
// keeps the upper bound from dropping below 0, which std::clamp does not allow.
void DailyGiftsModel::LoadState() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<DailyGiftsModelData> stored = _storage.LoadData<DailyGiftsModelData>(kKey, &outcome);
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) SaveState();
    // Without a record the constructor's values stand, and _isFirstTime stays true.
    if (!stored) return;
    _lastVisitDateString = stored->LastVisitDateString;
    // A chain edited or left by a longer week is kept inside the days there are.
    _daysChain = std::clamp(stored->DaysChain, 0, std::max(0, _settings.DaysForLargeGift));
    _isFirstTime = false;
    _lastVisitDate = DateTimeUtil::ToDateTime(_lastVisitDateString, _environment.clock);
}

void DailyGiftsModel::SaveState() {
    // The text is refreshed before the record is filled, so LastVisitDateString() and the saved
    // member agree.
    _lastVisitDateString = DateTimeUtil::ToBinaryString(_lastVisitDate);
    DailyGiftsModelData data;
    data.DaysChain = _daysChain;
    data.LastVisitDateString = _lastVisitDateString;
    _storage.SaveData(data, kKey);
}

void DailyGiftsModel::UpdateLastVisitDate() { _lastVisitDate = DateTimeUtil::Now(_environment.clock); }

void DailyGiftsModel::IncreaseDaysChain() {
    // With a limit of 7, a chain of 6 becomes 7 and a chain of 7 stays there; the first-time flag
    // is cleared in both cases.
    if (_daysChain < _settings.DaysForLargeGift) ++_daysChain;
    _isFirstTime = false;
}

void DailyGiftsModel::SetLastDay() {
    _daysChain = _settings.DaysForLargeGift;
    _isFirstTime = false;
}

int DailyGiftsModel::GetDaysSinceLastVisit() const {
    const qv::WallClock& clock = _environment.clock;
    // Both instants are shifted by the same current offset. At +120 minutes, a visit at 21:30 UTC
    // and a now of 22:30 UTC are 23:30 and 00:30 local: one day apart, though only an hour has
    // passed.
    return Zelmo::DateTimeExtensions::GetDayOfYearDelta(ToLocal(_lastVisitDate, clock),
                                                        ToLocal(DateTimeUtil::Now(clock), clock));
}

}  // namespace Game
