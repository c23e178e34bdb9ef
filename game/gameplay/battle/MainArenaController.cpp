/*
 * Prepares the main arena for each level and announces when its trigger fires. On PreLoaded it
 * places the view on the road, picks the large or normal meshes and offset, and then publishes the
 * centre's transform in the model. Gym levels also show the stadium until the level is cleared.
 */
#include "game/gameplay/battle/MainArenaController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/level/ArenaViews.h"

namespace Game {

MainArenaController::MainArenaController(MainArenaView& view, GameModel& model, RoadService& road, ArenaSettings& settings,
                                         qv::ModelCache& models)
    : _view(view), _model(model), _road(road), _settings(settings), _models(models) {
    _view.SetStadiumActive(false);
    _view.Triggered.AddListener({this, &MainArenaController::OnArenaReached});
    AddListener(LevelEvents::PreLoaded, {this, &MainArenaController::OnPreLoaded});
}

qv::ModelPtr MainArenaController::Model(const std::string& name) { return _models.Load("models/" + name + ".glb"); }

void MainArenaController::OnPreLoaded() {
    _road.TravelToPercent(_view.Owner(), 1);
    const bool large = _model.IsBossLevel();
    const std::string& mesh = large ? _settings.LargeArenaMesh : _settings.NormalArenaMesh;
    const std::string& collider = large ? _settings.LargeColliderMesh : _settings.NormalColliderMesh;
    // Rebuilding the floor for every level would cost a model instance a load: only a change swaps it.
    if (mesh != _shownMesh) _view.SetMesh(Model(mesh));
    if (collider != _shownCollider) _view.SetColliderMesh(Model(collider));
    // These names are what the next PreLoaded compares with, so they must change together with the
    // view.
    _shownMesh = mesh;
    _shownCollider = collider;
    _view.SetCenterPositionZ(large ? _settings.LargeArenaPositionY : _settings.NormalArenaPositionY);

    const qv::GameObject& centre = _view.CenterTransform();
    // Read after the view has travelled and the centre has been shifted, or the old place would be
    // stored. The assignment replaces the arenas of the level before.
    _model.ActiveArenasData = {ArenaTransformData{centre.Position(), centre.Rotation()}};

    if (_model.IsGymLevel()) {
        _view.SetStadiumActive(true);
        AddListener(LevelEvents::Clear, {this, &MainArenaController::OnClear});
    }
}

void MainArenaController::OnArenaReached() { DispatchEvent(GameEvents::ArenaReached); }

void MainArenaController::OnClear() {
    // Added again by each gym level, so it is removed here to keep listeners from piling up.
    RemoveListener(LevelEvents::Clear, {this, &MainArenaController::OnClear});
    _view.SetStadiumActive(false);
}

}  // namespace Game
