#pragma once
// Events of the boss level's tap duel.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(BigBossEvents::BattleWin, {this, &SomeController::OnBattleWin});
//     DispatchEvent(BigBossEvents::BattleWin);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct BigBossEvents {
    static inline const Zelmo::ZelmoEvent<> AttackStarted;
    static inline const Zelmo::ZelmoEvent<> BossReached;
    static inline const Zelmo::ZelmoEvent<> BattleStarted;
    static inline const Zelmo::ZelmoEvent<> BattleMiddle;
    static inline const Zelmo::ZelmoEvent<> BattleFailed;
    static inline const Zelmo::ZelmoEvent<> BattleWin;
    static inline const Zelmo::ZelmoEvent<> PowerCharge;
    static inline const Zelmo::ZelmoEvent<> Projectile;
    static inline const Zelmo::ZelmoEvent<> Impact;
};

}  // namespace Game
