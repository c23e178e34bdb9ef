#pragma once
// Puts the main arena at the end of the track when a level is pre-loaded, shapes it for the level type,
// starts the run's list of arenas with it and reports when the hero runs in.
//
//     BindController<MainArenaController>();   // a singleton of the root context, default priority
//     // LevelEvents::PreLoaded -> the arena at 100 % of the track, GameModel::ActiveArenasData = {its centre}
//     // the hero enters its trigger -> GameEvents::ArenaReached
//
// Boss levels use the large arena, every other level the normal one; gym levels show the stadium until the
// next clear. The centre's depth is applied before its pose is recorded, so the arena entry always matches
// the arena on screen.
// Lifetime: lives as long as the scene, as does its view.
#include "engine/assets/ModelLoader.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/ArenaSettings.h"

#include <string>

namespace Game {

class MainArenaView;

class MainArenaController : public Zelmo::Controller {
public:
    MainArenaController(MainArenaView& view, GameModel& model, RoadService& road, ArenaSettings& settings,
                        qv::ModelCache& models);

    void OnPreLoaded();

private:
    void OnArenaReached();
    void OnClear();
    /// The model of a settings name ("props/Arena"); throws naming it when it cannot be loaded.
    qv::ModelPtr Model(const std::string& name);

    MainArenaView& _view;
    GameModel& _model;
    RoadService& _road;
    ArenaSettings& _settings;
    qv::ModelCache& _models;
    std::string _shownMesh;
    std::string _shownCollider;
};

}  // namespace Game
