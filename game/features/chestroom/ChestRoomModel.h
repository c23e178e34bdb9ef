#pragma once
// The chest room's state: the number of finished visits (the seed of a visit's prizes), the keys collected on
// the track towards the next visit, and the visit under way. Saved as one JSON text under "ChestRoomModel".
//
//     model.LoadPlayerState();     // the visit number, the keys, and a visit the game was closed in
//     model.Clear();               // a visit starts
//     model.IncreaseIteration();   // a visit ends: saved
//
// A visit is saved at every step (its start, each chest, the keys of a video), so a game closed in the room
// opens it again as it was: the chests it showed open stay open with the gems they held.
//
// Lifetime: one instance for the run of the game, bound by the chest room feature.
#include "engine/serialization/Json.h"
#include "game/foundation/storage/StorageUtil.h"

#include <memory>
#include <vector>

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
    /// Keys collected on the track and kept for the next visit.
    int32_t KeysCollected = 0;
    /// A visit has started and is not yet claimed.
    bool IsVisitOpen = false;
    /// The chests opened in the visit, in the order they were opened, and the gems they held together.
    std::vector<int32_t> OpenedChests;
    int64_t TotalPrize = 0;

    /// Iteration and KeysCollected from the saved text, and the visit's fields when a visit is open; a fresh
    /// model when nothing readable is saved.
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
    /// Takes the saved state of `other`; a fresh model for none. The visit's fields only when its visit is open.
    void CopyFrom(const ChestRoomModel* other);
    StorageUtil& Storage() const { return *_storage; }

    qv::Json ToSaveJson() const;
    static std::unique_ptr<ChestRoomModel> FromSaveJson(const qv::Json& json);

private:
    ChestRoomModel() = default;
    StorageUtil* _storage = nullptr;
};

}  // namespace Game
