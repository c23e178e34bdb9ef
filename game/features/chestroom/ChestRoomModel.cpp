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
    return json;
}

std::unique_ptr<ChestRoomModel> ChestRoomModel::FromSaveJson(const qv::Json& json) {
    const qv::Json* iteration = json.IsObject() ? json.Find("Iteration") : nullptr;
    if (!iteration || !iteration->IsInt()) throw std::invalid_argument("Iteration: expected an integer");
    std::unique_ptr<ChestRoomModel> model(new ChestRoomModel());
    // A negative or oversized number (an edited save) plays as the nearest visit number.
    model->Iteration = static_cast<int32_t>(std::clamp<int64_t>(iteration->AsInt(), 0, INT32_MAX - 1));
    return model;
}

void ChestRoomModel::LoadPlayerState() {
    std::unique_ptr<ChestRoomModel> stored = _storage->LoadData<ChestRoomModel>(ChestRoomStateKey);
    CopyFrom(stored.get());
}

void ChestRoomModel::SavePlayerState() {
    if (App::IsProgressAvailable()) _storage->SaveData(*this, ChestRoomStateKey);
}

void ChestRoomModel::StagePlayerState() {
    if (App::IsProgressAvailable()) _storage->StageData(*this, ChestRoomStateKey);
}

void ChestRoomModel::IncreaseIteration() {
    if (Iteration < INT32_MAX - 1) ++Iteration;
    SavePlayerState();
}

}  // namespace Game
