/*
 * Keeps the missions' progress in memory and carries it to and from storage. The constructor makes
 * one fresh record per definition, and LoadState lays the stored values over those records, so
 * whatever the save lacks or has rejected stays at its fresh value. Reading is checked twice:
 * FromSaveJson tests the JSON types, then LoadState tests ranges against the enums and settings.
 * The counters change in memory until the caller uses SaveState or StageState, each of which
 * writes the whole model. The cooldown's end is held both as a number to compare and as text to
 * save, and SetCooldownEnd changes the two together.
 */
#include "game/features/missions/MissionsModel.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/foundation/core/App.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Game {

namespace {

// These keys are the storage format, shared by FromSaveJson and ToSaveJson. If one changes,
// existing saves read as if that member were absent: 0 or an empty list, with no error.
constexpr const char* kMissions = "<Missions>k__BackingField";
constexpr const char* kType = "<Type>k__BackingField";
constexpr const char* kState = "<State>k__BackingField";
constexpr const char* kIteration = "<Iteration>k__BackingField";
constexpr const char* kValue = "<Value>k__BackingField";
constexpr const char* kGoalValue = "<GoalValue>k__BackingField";
constexpr const char* kRewards = "<Rewards>k__BackingField";
constexpr const char* kNextMissionIndex = "<NextMissionIndex>k__BackingField";
constexpr const char* kBestPrizeProgress = "<BestPrizeProgress>k__BackingField";
constexpr const char* kCooldownCounter = "<CooldownCounter>k__BackingField";
constexpr const char* kCooldownEndTimeString = "<CooldownEndTimeString>k__BackingField";

/// An integer member, or `fallback` when it is absent; throws for one of another type.
int64_t IntOf(const qv::Json& object, const char* key, int64_t fallback = 0) {
    const qv::Json* value = object.Find(key);
    if (!value || value->IsNull()) return fallback;
    if (!value->IsInt()) throw std::invalid_argument(std::string(key) + " is not an integer");
    return value->AsInt();
}

// Clamps instead of wrapping: a stored 3000000000 becomes 2147483647. The exception for a
// non-integer passes through to the caller.
int32_t Int32Of(const qv::Json& object, const char* key) {
    return static_cast<int32_t>(std::clamp<int64_t>(IntOf(object, key), INT32_MIN, INT32_MAX));
}

}  // namespace

std::unique_ptr<MissionsModelData> MissionsModelData::FromSaveJson(const qv::Json& json) {
    if (!json.IsObject()) throw std::invalid_argument("the text is not an object");
    auto data = std::make_unique<MissionsModelData>();
    if (const qv::Json* missions = json.Find(kMissions); missions && missions->IsArray()) {
        for (const qv::Json& item : missions->AsArray()) {
            // One damaged record costs only itself.
            try {
                if (!item.IsObject()) continue;
                Mission mission;
                mission.Type = Int32Of(item, kType);
                mission.State = Int32Of(item, kState);
                mission.Iteration = Int32Of(item, kIteration);
                mission.Value = Int32Of(item, kValue);
                mission.GoalValue = Int32Of(item, kGoalValue);
                mission.Rewards = IntOf(item, kRewards);
                data->Missions.push_back(mission);
            } catch (const std::exception& e) {
                qv::Log::Warning("[MissionsModel] A saved mission is skipped: {}", e.what());
            }
        }
    }
    // Read outside the try above, so a non-integer counter throws out of the function and rejects
    // the whole text, where a bad mission entry costs one record.
    data->NextMissionIndex = Int32Of(json, kNextMissionIndex);
    data->BestPrizeProgress = Int32Of(json, kBestPrizeProgress);
    data->CooldownCounter = Int32Of(json, kCooldownCounter);
    // Another type is no error here: the text stays empty, ParseEndTime finds no instant in it,
    // and LoadState keeps the end set by the constructor.
    if (const qv::Json* end = json.Find(kCooldownEndTimeString); end && end->IsString()) data->CooldownEndTimeString = end->AsString();
    return data;
}

MissionsModel::MissionsModel(MissionsSettings& settings, StorageUtil& storage, qv::GameEnvironment& environment)
    : _settings(settings), _storage(storage), _environment(environment) {
    // With no stored end to replace it, this one is over as soon as the clock moves past it.
    _cooldownEndTime = Now();
    for (const MissionDefinition& definition : _settings.Definitions()) {
        auto record = std::make_unique<MissionData>(definition.Type);
        // The lookup keeps a plain pointer to the heap record. Moving the unique_ptr into
        // _missions afterwards does not change that address.
        if (!_lookup.emplace(definition.Type, record.get()).second)
            throw std::invalid_argument("MissionsModel: " + std::string(qv::EnumName(definition.Type)) + " is defined twice");
        _missions.push_back(std::move(record));
    }
    // A negative setting gives an empty board. Slots start null and are filled by the popup
    // controller.
    _board.assign(static_cast<size_t>(std::max(0, _settings.MaxActiveMissions)), nullptr);
}

void MissionsModel::LoadState() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<MissionsModelData> stored = _storage.LoadData<MissionsModelData>(kKey, &outcome);
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) SaveState();
    if (!stored) return;
    _nextMissionIndex = std::max(0, stored->NextMissionIndex);
    // IsBestPrizeReached compares for equality, so a stored 7 with a chain of 5 must come down to
    // 5 or the prize could not be claimed. The inner max keeps the upper bound from dropping below
    // 0, which std::clamp does not allow.
    _bestPrizeProgress = std::clamp(stored->BestPrizeProgress, 0, std::max(0, _settings.BestPrizeChain));
    _cooldownCounter = std::max(0, stored->CooldownCounter);
    for (const MissionsModelData::Mission& saved : stored->Missions) {
        if (saved.Type < 0 || saved.Type >= static_cast<int32_t>(EnumNames(MissionType{}).size())) continue;
        MissionData* record = GetMissionData(static_cast<MissionType>(saved.Type));
        // A saved type without a definition is dropped here, and the next save, written from
        // _missions, no longer contains it.
        if (!record) continue;
        // Relies on Cooldown being the highest state; one added after it would be taken for
        // unknown.
        const bool knownState = saved.State >= 0 && saved.State <= static_cast<int32_t>(MissionState::Cooldown);
        if (!knownState) {
            qv::Log::Warning("[MissionsModel] The saved {} has an unknown state {}; it starts afresh.",
                             qv::EnumName(record->Type()), saved.State);
            continue;
        }
        MissionData copy(record->Type());
        copy.SetState(static_cast<MissionState>(saved.State));
        copy.SetIteration(std::max(0, saved.Iteration));
        copy.SetValue(std::max(0, saved.Value));
        copy.SetGoalValue(std::max(0, saved.GoalValue));
        copy.SetRewards(std::max<int64_t>(0, saved.Rewards));
        // The live record is filled in place, not replaced, because _lookup points at it.
        record->CopyFrom(copy);
    }
    _cooldownEndTimeString = stored->CooldownEndTimeString;
    // Text that does not parse leaves the constructor's end in force, yet is written back by later
    // saves until a new cooldown replaces it.
    if (auto end = ParseEndTime(_cooldownEndTimeString)) _cooldownEndTime = *end;
}

// Writes every record, Disabled ones too. Types and states go out as their enum numbers, so
// renumbering either enum would change the meaning of existing saves.
qv::Json MissionsModel::ToSaveJson() const {
    qv::Json json = qv::Json::Object();
    qv::Json missions = qv::Json::Array();
    for (const auto& record : _missions) {
        qv::Json item = qv::Json::Object();
        item[kType] = static_cast<int32_t>(record->Type());
        item[kState] = static_cast<int32_t>(record->State());
        item[kIteration] = record->Iteration();
        item[kValue] = record->Value();
        item[kGoalValue] = record->GoalValue();
        item[kRewards] = record->Rewards();
        missions.Push(std::move(item));
    }
    json[kMissions] = std::move(missions);
    json[kNextMissionIndex] = _nextMissionIndex;
    json[kBestPrizeProgress] = _bestPrizeProgress;
    json[kCooldownCounter] = _cooldownCounter;
    json[kCooldownEndTimeString] = _cooldownEndTimeString;
    return json;
}

// Does nothing, without an error, while progress is unavailable; StageState has the same guard.
void MissionsModel::SaveState() {
    if (!App::IsProgressAvailable()) return;
    _storage.SaveData(*this, kKey);
}

void MissionsModel::StageState() {
    if (!App::IsProgressAvailable()) return;
    _storage.StageData(*this, kKey);
}

MissionData* MissionsModel::GetMissionData(MissionType type) {
    auto found = _lookup.find(type);
    return found == _lookup.end() ? nullptr : found->second;
}

void MissionsModel::IncrementBestPrizeProgress() {
    if (_bestPrizeProgress < _settings.BestPrizeChain) ++_bestPrizeProgress;
}

void MissionsModel::SetCooldownEnd(double unixSeconds) {
    _cooldownEndTime = unixSeconds;
    _cooldownEndTimeString = FormatEndTime(unixSeconds);
}

// With ChainBeforeCooldown at 3, the first two claims return early; the third sets the end and
// puts the counter back to 0. A duration of 2 hours adds 7200 seconds.
void MissionsModel::IncrementCooldownCounter() {
    ++_cooldownCounter;
    if (_cooldownCounter < _settings.ChainBeforeCooldown) return;
    SetCooldownEnd(Now() + _settings.CooldownHoursDuration * 3600.0);
    _cooldownCounter = 0;
}

void MissionsModel::SpeedUpCooldown() {
    SetCooldownEnd(Now() + 15);
    SaveState();
}

bool MissionsModel::IsCooldown() const { return !(Now() > _cooldownEndTime); }

// Can be 0 while IsCooldown is still true: with 0.9 seconds left the fraction is cut off.
int64_t MissionsModel::GetCooldownRemainingSeconds() const {
    return static_cast<int64_t>(std::trunc(_cooldownEndTime - Now()));
}

int MissionsModel::GetCompletedActiveMissionsCount() const {
    int count = 0;
    for (const auto& record : _missions)
        if (record->State() == MissionState::Completed) ++count;
    return count;
}

std::vector<MissionData*> MissionsModel::GetActiveMissions() const {
    std::vector<MissionData*> active;
    for (const auto& record : _missions)
        if (record->State() != MissionState::Disabled) active.push_back(record.get());
    return active;
}

// The range check also covers the -1 that the popup controller's SlotOf gives for an unknown item.
MissionData* MissionsModel::GetActiveMission(int slot) const {
    if (slot < 0 || slot >= BoardSize()) return nullptr;
    return _board[static_cast<size_t>(slot)];
}

void MissionsModel::SetActiveMission(int slot, MissionData* mission) {
    if (slot < 0 || slot >= BoardSize()) return;
    _board[static_cast<size_t>(slot)] = mission;
}

std::string MissionsModel::FormatEndTime(double unixSeconds) { return qv::WallClock::FormatIso(unixSeconds) + "+00:00"; }

// The length is tested first, so the fixed positions read after it exist. The digits of the offset
// are checked before they are turned into numbers.
std::optional<double> MissionsModel::ParseEndTime(const std::string& text) {
    // 2024-05-01T14:30:00+03:00: nineteen characters of clock reading, then the offset.
    if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || text[22] != ':') return std::nullopt;
    std::optional<double> reading = qv::WallClock::ParseIso(std::string_view(text).substr(0, 19));
    if (!reading) return std::nullopt;
    int hours = 0, minutes = 0;
    for (size_t i : {20u, 21u, 23u, 24u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    hours = (text[20] - '0') * 10 + (text[21] - '0');
    minutes = (text[23] - '0') * 10 + (text[24] - '0');
    if (hours > 18 || minutes > 59) return std::nullopt;
    // The offset is how far the reading is ahead of UTC, so it is subtracted: 14:30 at +03:00
    // gives 10800 seconds and 11:30 UTC, while 14:30 at -05:00 gives -18000 and 19:30 UTC.
    const double offset = (hours * 60 + minutes) * 60.0 * (text[19] == '-' ? -1 : 1);
    return *reading - offset;
}

}  // namespace Game
