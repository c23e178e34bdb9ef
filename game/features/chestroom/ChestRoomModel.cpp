/*
 * Converts the room's state to and from JSON and controls when it reaches storage. Loading parses
 * into a temporary model and copies its values over this one, which keeps its own storage pointer.
 * Saving and staging do nothing while App reports that progress is not available.
 */
#include "game/features/chestroom/ChestRoomModel.h"

#include "game/foundation/core/App.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

qv::Json ChestRoomModel::ToSaveJson() const {
    qv::Json json = qv::Json::Object();
    json["Iteration"] = Iteration;
    json["ChestsOpened"] = ChestsOpened;
    json["KeysBalance"] = KeysBalance;
    json["IsBestPrizeClaimed"] = IsBestPrizeClaimed;
    json["KeysCollected"] = KeysCollected;
    json["IsVisitOpen"] = IsVisitOpen;
    qv::Json::ArrayType opened;
    // Written in opening order, which FromSaveJson keeps when it reads them back.
    for (int32_t chest : OpenedChests) opened.emplace_back(chest);
    json["OpenedChests"] = qv::Json(std::move(opened));
    json["TotalPrize"] = TotalPrize;
    return json;
}

std::unique_ptr<ChestRoomModel> ChestRoomModel::FromSaveJson(const qv::Json& json) {
    const qv::Json* iteration = json.IsObject() ? json.Find("Iteration") : nullptr;
    // Iteration is the one required field: without it the text is refused.
    if (!iteration || !iteration->IsInt()) throw std::invalid_argument("Iteration: expected an integer");
    // This constructor leaves the storage pointer null, so the result only carries values for
    // CopyFrom and must not load or save itself.
    std::unique_ptr<ChestRoomModel> model(new ChestRoomModel());
    // A negative or oversized number (an edited save) plays as the nearest visit number.
    model->Iteration = static_cast<int32_t>(std::clamp<int64_t>(iteration->AsInt(), 0, INT32_MAX - 1));
    // The rest came with the keys on the track; a save from before them has none.
    auto integer = [&json](const char* key, int64_t low, int64_t high) -> int64_t {
        const qv::Json* value = json.Find(key);
        // A missing number reads as the low bound and one out of range is clamped, so -5 becomes
        // 0, but a value of another type throws.
        if (!value) return low;
        if (!value->IsInt()) throw std::invalid_argument(std::string(key) + ": expected an integer");
        return std::clamp<int64_t>(value->AsInt(), low, high);
    };
    auto flag = [&json](const char* key) {
        const qv::Json* value = json.Find(key);
        if (value && !value->IsBool()) throw std::invalid_argument(std::string(key) + ": expected true or false");
        return value && value->AsBool();
    };
    model->KeysCollected = static_cast<int32_t>(integer("KeysCollected", 0, INT32_MAX));
    model->IsVisitOpen = flag("IsVisitOpen");
    model->ChestsOpened = static_cast<int32_t>(integer("ChestsOpened", 0, INT32_MAX));
    model->KeysBalance = static_cast<int32_t>(integer("KeysBalance", 0, INT32_MAX));
    model->IsBestPrizeClaimed = flag("IsBestPrizeClaimed");
    model->TotalPrize = integer("TotalPrize", 0, INT64_MAX);
    if (const qv::Json* opened = json.Find("OpenedChests")) {
        if (!opened->IsArray()) throw std::invalid_argument("OpenedChests: expected an array");
        for (const qv::Json& chest : opened->AsArray()) {
            // Chest numbers are refused, not clamped: clamping -1 to 0 would mark a different
            // chest as opened.
            if (!chest.IsInt() || chest.AsInt() < 0 || chest.AsInt() > INT32_MAX)
                throw std::invalid_argument("OpenedChests: expected chest numbers from 0");
            model->OpenedChests.push_back(static_cast<int32_t>(chest.AsInt()));
        }
    }
    return model;
}

void ChestRoomModel::CopyFrom(const ChestRoomModel* other) {
    Iteration = other ? other->Iteration : 0;
    KeysCollected = other ? other->KeysCollected : 0;
    IsVisitOpen = other && other->IsVisitOpen;
    if (!IsVisitOpen) {
        OpenedChests.clear();
        TotalPrize = 0;
        return;
    }
    // From here other cannot be null, because IsVisitOpen is true only when other was given.
    ChestsOpened = other->ChestsOpened;
    KeysBalance = other->KeysBalance;
    IsBestPrizeClaimed = other->IsBestPrizeClaimed;
    OpenedChests = other->OpenedChests;
    TotalPrize = other->TotalPrize;
}

void ChestRoomModel::LoadPlayerState() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<ChestRoomModel> stored = _storage->LoadData<ChestRoomModel>(ChestRoomStateKey, &outcome);
    // With nothing loaded the pointer is null, and CopyFrom then resets the counts and closes the
    // visit.
    CopyFrom(stored.get());
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) SavePlayerState();
}

void ChestRoomModel::SavePlayerState() {
    if (App::IsProgressAvailable()) _storage->SaveData(*this, ChestRoomStateKey);
}

void ChestRoomModel::StagePlayerState() {
    if (App::IsProgressAvailable()) _storage->StageData(*this, ChestRoomStateKey);
}

void ChestRoomModel::IncreaseIteration() {
    // Stops one short of the maximum, the same limit loading applies, so Iteration + 1 still fits
    // in 32 bits. At the limit the number stays, but the state is saved all the same.
    if (Iteration < INT32_MAX - 1) ++Iteration;
    SavePlayerState();
}

}  // namespace Game
