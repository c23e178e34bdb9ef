#pragma once
// The chest room's state: the number of finished visits (the seed of a visit's prizes) and the visit under
// way. Saved as one JSON text under "ChestRoomModel".
//
//     model.LoadPlayerState();     // the visit number
//     model.Clear();               // a visit starts
//     model.IncreaseIteration();   // a visit ends: saved
//
// Lifetime: one instance for the run of the game, bound by the chest room feature.
#include "engine/serialization/Json.h"
#include "game/foundation/storage/StorageUtil.h"

#include <memory>

namespace Game {

class ChestRoomModel {
public:
    static constexpr const char* ChestRoomStateKey = "ChestRoomModel";

    explicit ChestRoomModel(StorageUtil& storage) : _storage(&storage) {}

    /// Finished visits.
    int32_t Iteration = 0;
    /// Chests opened and keys left in the visit under way.
    int32_t ChestsOpened = 0;
    int32_t KeysBalance = 0;
    bool IsBestPrizeClaimed = false;

    /// Iteration from the saved text; 0 when nothing readable is saved. The visit's fields are not touched.
    void LoadPlayerState();
    void SavePlayerState();
    /// Writes without committing: the next save of any key (the visit's gems) commits both.
    void StagePlayerState();
    /// Iteration plus one, saved.
    void IncreaseIteration();
    void Clear() {
        ChestsOpened = 0;
        IsBestPrizeClaimed = false;
    }
    /// Takes the iteration of `other`; 0 for none.
    void CopyFrom(const ChestRoomModel* other) { Iteration = other ? other->Iteration : 0; }

    qv::Json ToSaveJson() const;
    static std::unique_ptr<ChestRoomModel> FromSaveJson(const qv::Json& json);

private:
    ChestRoomModel() = default;
    StorageUtil* _storage = nullptr;
};

}  // namespace Game
