#pragma once
// The arenas of a gym level: the middle arenas, in road order, go in front of the main arena in
// GameModel::ActiveArenasData, so that the battle, the boss and the cameras walk through them; entering one
// dispatches GameEvents::ArenaReached.
//
//     BindListFromHierarchy<MiddleArenaView>();           // filled by the object factory each level
//     BindController<ArenasRootController>().NonLazy();  // the gameplay root creates it for Gym levels
//
// Events heard (priority High, so the list is ready before the other controllers look): LevelEvents Loaded,
// Restart and Clear, BattleEvents GymArenaPreWin (the arena just won plays its win effects and leaves the list).
// The main arena always stays last in the list. The middle arenas stand raised by GymLevelSettings::ArenaYPosition,
// and an arena once won no longer reports the hero, who still stands in it when the next arena is listed.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/gameplay/level/ArenaViews.h"

#include <vector>

namespace Game {

class ArenasRootController : public Zelmo::Controller {
public:
    ArenasRootController(const Zelmo::ViewList<MiddleArenaView>& arenas, RoadService& road, GameModel& model,
                         const GymLevelSettings& gym);

    /// The middle arenas in road order, as last sorted.
    const std::vector<MiddleArenaView*>& Arenas() const { return _sorted; }

private:
    void OnLoaded();
    void OnClear();
    void OnRestart();
    void OnGymArenaPreWin();
    void OnArenaTriggered() { DispatchEvent(GameEvents::ArenaReached); }

    const Zelmo::ViewList<MiddleArenaView>& _arenas;
    RoadService& _road;
    GameModel& _model;
    const GymLevelSettings& _gym;
    std::vector<MiddleArenaView*> _sorted;
};

}  // namespace Game
