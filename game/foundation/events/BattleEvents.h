#pragma once
// Events of arena battles.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(BattleEvents::Started, {this, &SomeController::OnStarted});
//     DispatchEvent(BattleEvents::Started);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct BattleEvents {
    static inline const Zelmo::ZelmoEvent<> Started;
    static inline const Zelmo::ZelmoEvent<> Failed;
    static inline const Zelmo::ZelmoEvent<> FlawlessVictory;
    static inline const Zelmo::ZelmoEvent<> Win;
    static inline const Zelmo::ZelmoEvent<> GymArenaWin;
    static inline const Zelmo::ZelmoEvent<> GymArenaPreWin;
};

}  // namespace Game
