/*
 * Keeps the collection's records in two views: a vector that owns them in queue order, and a map
 * of raw pointers for lookup by type. Initialize must come before LoadState, because stored values
 * are copied only into live records found in the map. LoadState reads a separate model through
 * storage, merges it, repairs the result and saves only if something had to be mended.
 */
#include "game/foundation/models/MonstersStateModel.h"

#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/storage/StorageUtil.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace Game {

void MonstersStateModel::Initialize(std::span<const MonsterType> queue, int freeAmount) {
    // Both views are built in locals and moved in at the end, so a duplicate type throws with the
    // current records untouched. The map's pointers survive the move because the vector moves the
    // owning pointers, not the records.
    std::vector<std::unique_ptr<MonsterProgressData>> records;
    std::map<MonsterType, MonsterProgressData*> byType;
    records.reserve(queue.size());
    for (size_t i = 0; i < queue.size(); ++i) {
        auto record = std::make_unique<MonsterProgressData>(queue[i]);
        // With a free amount of 2 and a queue of 5, indices 0 and 1 are Owned and 2 to 4 Locked; a
        // negative amount owns none.
        record->State = static_cast<int64_t>(i) < freeAmount ? MonsterProgressState::Owned : MonsterProgressState::Locked;
        if (!byType.emplace(queue[i], record.get()).second)
            throw std::invalid_argument("MonstersStateModel: the unlock queue names " +
                                        std::string(qv::EnumName(queue[i])) + " twice");
        records.push_back(std::move(record));
    }
    _progressData = std::move(records);
    _progressDataByType = std::move(byType);
    _freeAmount = freeAmount;
}

void MonstersStateModel::LoadState() {
    if (!_storage) throw std::logic_error("MonstersStateModel: a record read from a save has no storage");
    LoadOutcome outcome = LoadOutcome::Absent;
    auto stored = _storage->LoadData<MonstersStateModel>(MonstersStateKey, &outcome);
    if (outcome == LoadOutcome::Unreadable) {
        SaveState();
        return;
    }
    if (!stored) return;
    bool repaired = stored->_rebuiltRecords > 0;
    // If the save holds a type twice, the later record wins, since each copy overwrites the one
    // before.
    for (const auto& record : stored->_progressData) {
        auto live = _progressDataByType.find(record->Type());
        if (live == _progressDataByType.end()) continue;
        live->second->CopyFrom(*record);
        // The clamp stands left of the || so that it runs for every matched record, even once
        // repaired is true.
        repaired = live->second->ClampToValidRange() || repaired;
    }
    // A save that owns fewer monsters than the free ones (edited or damaged) leaves no squad to play with:
    // the free monsters it holds as locked are owned again, in queue order, until the free amount is met.
    int64_t owned = 0;
    for (const auto& record : _progressData) owned += record->State == MonsterProgressState::Owned ? 1 : 0;
    // Only the first _freeAmount places are eligible. With 3 free and just the monster at index 5
    // owned, indices 0 and 1 are unlocked, the count reaches 3 and index 2 stays Locked.
    for (size_t i = 0; i < _progressData.size() && static_cast<int64_t>(i) < _freeAmount && owned < _freeAmount; ++i) {
        MonsterProgressData& record = *_progressData[i];
        if (record.State != MonsterProgressState::Locked) continue;
        qv::Log::Error("MonstersState: the save owns {} monsters, fewer than the {} free ones; {} is owned again",
                       owned, _freeAmount, qv::EnumName(record.Type()));
        record.State = MonsterProgressState::Owned;
        ++owned;
        repaired = true;
    }
    if (repaired) SaveState();
}

void MonstersStateModel::SaveState() {
    if (!_storage) throw std::logic_error("MonstersStateModel: a record read from a save has no storage");
    _storage->SaveData(*this, MonstersStateKey);
}

qv::Json MonstersStateModel::ToSaveJson() const {
    qv::Json::ArrayType records;
    records.reserve(_progressData.size());
    for (const auto& record : _progressData) records.push_back(record->ToSaveJson());
    qv::Json::ObjectType members;
    members.emplace_back("_progressData", qv::Json(std::move(records)));
    return qv::Json(std::move(members));
}

// The result is only a carrier for LoadState: it has no storage and its type map stays empty, so
// LoadState and SaveState throw on it.
std::unique_ptr<MonstersStateModel> MonstersStateModel::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "MonstersState");
    std::unique_ptr<MonstersStateModel> model(new MonstersStateModel());
    const qv::Json* array = object.Find("_progressData");
    if (!array || array->IsNull()) return model;
    if (!array->IsArray()) throw qv::RecordError("_progressData: expected an array");
    const auto& items = array->AsArray();
    for (size_t i = 0; i < items.size(); ++i) {
        // One bad record costs only itself: its monster keeps the fresh values and the rest of the
        // collection loads.
        try {
            model->_progressData.push_back(std::make_unique<MonsterProgressData>(MonsterProgressData::FromSaveJson(items[i])));
        } catch (const qv::RecordError& e) {
            qv::Log::Warning("MonstersState: record {} is unreadable and is rebuilt: {}", i, e.what());
            ++model->_rebuiltRecords;
        }
    }
    return model;
}

}  // namespace Game
