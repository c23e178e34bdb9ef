#pragma once
// The saved progress of the monster collection, one record per monster of the unlock queue, in queue order.
// Saved under "MonstersState" as {"_progressData":[record, ...]}.
//
//     Game::MonstersStateModel state(storage);
//     state.Initialize(queue, settings.FreeAmount);   // the first FreeAmount monsters are Owned
//     if (App::IsProgressAvailable()) state.LoadState();
//     state.ProgressDataByType().at(MonsterType::Bat)->GoodCounter++;
//     state.SaveState();
//
// Lifetime: the records live in the model; ProgressDataByType points at them until the next Initialize.
#include "engine/serialization/Json.h"
#include "game/foundation/models/MonsterProgressData.h"

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Game {

class StorageUtil;

class MonstersStateModel {
public:
    static constexpr std::string_view MonstersStateKey = "MonstersState";

    explicit MonstersStateModel(StorageUtil& storage) : _storage(&storage) {}
    MonstersStateModel(const MonstersStateModel&) = delete;
    MonstersStateModel& operator=(const MonstersStateModel&) = delete;

    std::span<const std::unique_ptr<MonsterProgressData>> ProgressData() const { return _progressData; }
    const std::map<MonsterType, MonsterProgressData*>& ProgressDataByType() const { return _progressDataByType; }

    /// Fresh records for `queue`: Owned for the first `freeAmount`, Locked after. Throws std::invalid_argument
    /// when the queue names a type twice.
    void Initialize(std::span<const MonsterType> queue, int freeAmount);
    /// Copies each stored record into the live record of its type; stored types outside the queue are dropped,
    /// live ones missing from the save keep their fresh values. An unreadable save is logged and overwritten at
    /// once by the fresh records; no other key is touched. An unreadable record is logged and rebuilt alone, and
    /// values out of range are clamped and logged; either way the repaired model is saved at once. A save owning fewer monsters than the free amount (edited or
    /// damaged, it would leave no squad to play with) has its locked free monsters owned again, logged and saved.
    void LoadState();
    void SaveState();

    qv::Json ToSaveJson() const;
    static std::unique_ptr<MonstersStateModel> FromSaveJson(const qv::Json& json);

private:
    MonstersStateModel() = default;

    StorageUtil* _storage = nullptr;  // null only for a record read from a save
    std::vector<std::unique_ptr<MonsterProgressData>> _progressData;
    std::map<MonsterType, MonsterProgressData*> _progressDataByType;
    int _freeAmount = 0;
    int _rebuiltRecords = 0;  // of a model read from a save: records dropped as unreadable
};

}  // namespace Game
