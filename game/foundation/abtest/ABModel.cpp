/*
 * Keeps a list of variable and value pairs and moves it to and from the save as JSON. The public
 * constructor fills in a zero for each variable; the private one makes an empty record without
 * storage, used only by FromSaveJson. LoadState takes just the list out of such a record, so the
 * live model keeps its own storage pointer.
 */
#include "game/foundation/abtest/ABModel.h"

#include "engine/core/Log.h"
#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/storage/StorageUtil.h"

#include <stdexcept>

namespace Game {

namespace {
// Part of the save format: under another name, lists already stored would no longer be found.
constexpr std::string_view kListKey = "<StateData>k__BackingField";
}

ABModel::ABModel(StorageUtil& storage) : _storage(&storage) {
    const auto names = EnumNames(ABVariables{});
    for (size_t i = 0; i < names.size(); ++i) StateData.push_back({static_cast<ABVariables>(i), 0});
}

int32_t ABModel::GetValue(ABVariables variable) const {
    // A linear search, since a loaded list may have any order, gaps or duplicates; UpdateState
    // stops at the same first entry, so the two agree.
    for (const ABData& data : StateData)
        if (data.Variable == variable) return data.Value;
    return 0;
}

void ABModel::UpdateState(ABVariables variable, int32_t value) {
    for (ABData& data : StateData) {
        if (data.Variable == variable) {
            data.Value = value;
            return;
        }
    }
}

void ABModel::LoadState() {
    if (!_storage) throw std::logic_error("ABModel: a record read from a save has no storage");
    LoadOutcome outcome = LoadOutcome::Absent;
    auto stored = _storage->LoadData<ABModel>(StorageKey, &outcome);
    // Writes the values now in memory over the bad text, which are zeros if nothing has changed
    // them since construction.
    if (outcome == LoadOutcome::Unreadable) SaveState();
    // A record without a list leaves the present values alone, while an empty list does replace
    // them, and each variable then reads 0.
    if (stored && stored->_hasList) StateData = std::move(stored->StateData);
}

void ABModel::SaveState() {
    if (!_storage) throw std::logic_error("ABModel: a record read from a save has no storage");
    _storage->SaveData(*this, StorageKey);
}

std::string ABModel::PrintValues() const {
    std::string text = "A/B params:\n";
    for (const ABData& data : StateData) text += fmt::format("{} -  {}\n", qv::EnumName(data.Variable), data.Value);
    qv::Log::Info("{}", text);
    return text;
}

qv::Json ABModel::ToSaveJson() const {
    qv::Json::ArrayType list;
    for (const ABData& data : StateData) {
        qv::Json::ObjectType entry;
        entry.emplace_back("Variable", SaveJson::Enum(data.Variable));
        entry.emplace_back("Value", data.Value);
        list.emplace_back(std::move(entry));
    }
    qv::Json::ObjectType members;
    members.emplace_back(std::string(kListKey), qv::Json(std::move(list)));
    return qv::Json(std::move(members));
}

std::unique_ptr<ABModel> ABModel::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "ABModel");
    // Plain new, because std::make_unique cannot reach the private constructor.
    std::unique_ptr<ABModel> model(new ABModel());
    const qv::Json* list = object.Find(kListKey);
    // A missing or null list is no error: the record goes back with _hasList false.
    if (!list || list->IsNull()) return model;
    if (!list->IsArray()) throw qv::RecordError(std::string(kListKey) + ": expected an array");
    model->_hasList = true;
    for (const qv::Json& item : list->AsArray()) {
        const qv::Json& entry = SaveJson::RequireObject(item, "ABModel entry");
        ABData data;
        SaveJson::ReadEnum(entry, "Variable", data.Variable);
        SaveJson::Read(entry, "Value", data.Value);
        model->StateData.push_back(data);
    }
    return model;
}

}  // namespace Game
