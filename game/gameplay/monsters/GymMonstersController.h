#pragma once
// The enemies of a gym level, spread over its arenas: one waits in each arena, and each time an arena is won
// the enemies already beaten sink out of sight and come back, revived and one size larger, beside the next
// arena's own enemy. The second arena is thus fought against two enemies and the third against three.
//
//     BindController<GymMonstersController>().NonLazy();   // the gameplay root creates it for Gym levels
//     // LevelEvents::Loaded: enemy k stands in arena k at slot 0 of a line of k + 1, sizes Small, Medium, Large
//     // BattleEvents::GymArenaWin: the next arena's enemy joins the battle list at its front; the beaten ones
//     //                            sink, then line up behind it
//
// Events heard: LevelEvents Loaded and Restart, BattleEvents GymArenaWin, MonsterEvents AddToSquad (a squad
// monster revived during a gym battle takes the next fight slot). Nothing is dispatched.
// Order: its owner, the gameplay root, comes before the monsters controller, so it hears each event first
// (before the newcomer joins the squad, and before the enemies' own controllers reset their health).
// Lifetime: created with the first gym level and kept; the sinking is its own routine, stopped by a restart.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/foundation/settings/MonstersSettings.h"

#include <memory>

namespace Game {

class GymMonstersController : public Zelmo::Controller {
public:
    GymMonstersController(GymLevelSettings& gymLevelSettings, GameModel& model, MonstersSettings& settings);

    void OnLevelLoaded();
    void OnLevelRestart();
    void OnArenaWin();
    void OnAddToSquad(std::shared_ptr<MonsterData> monster);
    /// World position: the arena's pose applied to `local`, at the height of the arena (0 on the last one).
    void SetMonsterPosition(const MonsterData& monster, const ArenaTransformData& arena, qv::Vec3 local);

private:
    static qv::Routine MoveRoutine(GymMonstersController* self);
    static float FacingYaw(const ArenaTransformData& arena);

    GymLevelSettings& _gymLevelSettings;
    GameModel& _model;
    MonstersSettings& _settings;
};

}  // namespace Game
