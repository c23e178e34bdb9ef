#pragma once
// Events of a level's life: load, start, restart, win, fail and tear-down.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(LevelEvents::Clear, {this, &SomeController::OnClear});
//     DispatchEvent(LevelEvents::Clear);
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace Game {

struct LevelEvents {
    static inline const Zelmo::ZelmoEvent<> Clear;
    static inline const Zelmo::ZelmoEvent<> Cleared;
    static inline const Zelmo::ZelmoEvent<> Completed;
    static inline const Zelmo::ZelmoEvent<FailType> Failed;
    static inline const Zelmo::ZelmoEvent<> Load;
    static inline const Zelmo::ZelmoEvent<> Loaded;
    static inline const Zelmo::ZelmoEvent<> Next;
    static inline const Zelmo::ZelmoEvent<> Restart;
    static inline const Zelmo::ZelmoEvent<> Started;
    static inline const Zelmo::ZelmoEvent<> PreLoaded;
    static inline const Zelmo::ZelmoEvent<> PreCompleted;
    static inline const Zelmo::ZelmoEvent<> Revive;
};

}  // namespace Game
