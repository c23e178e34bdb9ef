#pragma once
// The row of multiplier walls behind the last arena of regular and gym levels: they rise after a won battle,
// turn solid or passable at the final kick, break as the boss flies through and burst where its body hits.
//
//     BindFromHierarchy<WallsView>();
//     BindController<WallsController>().NonLazy();   // the gameplay root creates it for Regular and Gym levels
//
// Events heard: LevelEvents Loaded and Restart, BattleEvents Win, GameEvents FinalKick. Dispatched: GameEvents
// MultiplierReached (the wall's multiplier) then WallBreak for every wall the boss breaks; WallCollided when
// its body hits a solid wall.
//
// Lifetime: the walls are made once, when the controller is initialised, from the settings' wall template (the
// standard wall, BuildWallView, when it names none), and reused for
// every level. Rising tweens, label hiding and the freezing of debris are routines of this controller in scaled
// time, so a restart stops them and slow motion stretches them.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/settings/WallsSettings.h"
#include "game/gameplay/finale/WallView.h"
#include "game/gameplay/finale/WallsView.h"

#include <vector>

namespace Game {

class WallsController : public Zelmo::Controller {
public:
    WallsController(WallsView& view, GameModel& model, const WallsSettings& settings, MultiplierService& multipliers);

    /// Index 0 is the wall nearest the arena.
    const std::vector<WallView*>& Walls() const { return _walls; }

protected:
    void OnInitialized() override;
    void OnDisabled() override;

private:
    void OnLevelLoaded();
    void Reset();
    /// Gives each wall its multiplier: the last the highest, each one before it a step lower.
    void WriteMultipliers();
    void OnBattleWin();
    void OnFinalKick();
    void OnWallTriggered(WallView* wall);
    void OnWallCollided(WallView* wall);
    void StopLastWallPhysics();
    qv::Quat ArenaRotation() const;
    static qv::Routine RiseWalls(WallsController* self);

    WallsView& _view;
    GameModel& _model;
    const WallsSettings& _settings;
    MultiplierService& _multipliers;
    std::vector<WallView*> _walls;
    WallView* _lastWall = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game
