#include "game/gameplay/finale/WallsController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/utilities/FloatCompareExtensions.h"
#include "game/gameplay/finale/BossLayout.h"

namespace Game {

WallsController::WallsController(WallsView& view, GameModel& model, const WallsSettings& settings, MultiplierService& multipliers)
    : _view(view), _model(model), _settings(settings), _multipliers(multipliers) {
    AddListener(LevelEvents::Loaded, {this, &WallsController::OnLevelLoaded});
    AddListener(LevelEvents::Restart, {this, &WallsController::Reset});
    AddListener(GameEvents::FinalKick, {this, &WallsController::OnFinalKick});
    AddListener(BattleEvents::Win, {this, &WallsController::OnBattleWin});
}

void WallsController::OnInitialized() {
    auto& row = _view.Owner();
    const auto build = _settings.WallTemplate ? _settings.WallTemplate.Build : [](qv::Scene& scene, qv::GameObject* parent) -> WallView& {
        static qv::ModelCache models;
        return BuildWallView(scene, parent, models);
    };
    for (int i = 0; i < _settings.TotalWalls; ++i) {
        WallView& wall = build(row.GetScene(), &row);
        wall.Owner().SetLocalPosition({0, 0, _settings.WallsSpacing * static_cast<float>(i + 1)});
        wall.CacheBricksPositions();
        wall.Owner().SetActive(false);
        wall.Triggered.AddListener({this, &WallsController::OnWallTriggered});
        wall.Collided.AddListener({this, &WallsController::OnWallCollided});
        _walls.push_back(&wall);
    }
    _isInitialized = true;
}

void WallsController::OnDisabled() {
    if (_isInitialized) _view.Owner().SetActive(false);
    StopAllRoutines();
}

qv::Quat WallsController::ArenaRotation() const {
    return _model.ActiveArenasData.empty() ? qv::IdentityQuat() : _model.LastArenaTransformData().Rotation;
}

void WallsController::OnLevelLoaded() {
    if (!_model.ActiveArenasData.empty()) {
        const auto& arena = _model.LastArenaTransformData();
        _view.Owner().SetPosition(arena.Position + arena.Rotation * _settings.ArenaOffset.Value());
        _view.Owner().SetRotation(arena.Rotation);
    }
    Reset();
}

void WallsController::Reset() {
    StopAllRoutines();
    // The row is shown while its walls go back, so that their bricks sit where the row now stands.
    _view.Owner().SetActive(true);
    for (auto* wall : _walls) wall->ResetView(ArenaRotation());
    _lastWall = nullptr;
    // Written now as well as when they rise: a label's letters are meshes, and making them, with their
    // coarser copies, is work for the loading cover rather than the moment the walls appear.
    WriteMultipliers();
    _view.Owner().SetActive(false);
    // The row rises all at once at the end of the battle: its walls, bricks and labels go up to the card
    // over the pictures before, not in the one where they appear.
    qv::MeshRenderer::UploadAhead(_view.Owner());
}

void WallsController::WriteMultipliers() {
    float multiplier = _multipliers.GetMaxMultiplier();
    for (size_t k = _walls.size(); k-- > 0;) {
        _walls[k]->SetMultiplier(multiplier);
        multiplier = _multipliers.GetPreviousMultiplier(multiplier);
    }
}

void WallsController::OnBattleWin() {
    _view.Owner().SetActive(true);
    StartRoutine(RiseWalls(this));
}

qv::Routine WallsController::RiseWalls(WallsController* self) {
    self->WriteMultipliers();  // the squad's power may have changed since the level loaded
    const float height = self->_settings.WallHeight;
    for (size_t k = self->_walls.size(); k-- > 0;) {
        WallView* wall = self->_walls[k];
        auto* object = &wall->Owner();
        object->SetActive(true);
        const qv::Vec3 place = object->LocalPosition();
        object->SetLocalPosition({place.x, -height, place.z});
        self->StartRoutine(Zelmo::Tweener::Tween(self->_settings.ShowWallDuration, Zelmo::Easing::QuadOut, [object, place, height](float t) {
            object->SetLocalPosition({place.x, qv::Clamp01(t) * height - height, place.z});
        }));
        co_await qv::Seconds(self->_settings.ShowWallDelay);
    }
}

void WallsController::OnFinalKick() {
    const float target = _multipliers.GetTargetMultiplier();
    for (auto* wall : _walls) wall->SetMainColliderEnabled(FloatCompareExtensions::Greater(wall->Multiplier(), target));
}

void WallsController::OnWallTriggered(WallView* wall) {
    // A solid wall stops the boss's body instead; only passable walls break and count.
    if (wall->IsSolid() || wall == _lastWall) return;
    wall->SetPhysicsEnabled(true);
    StartRoutine(wall->HideMultiplier());
    StopLastWallPhysics();
    _lastWall = wall;
    DispatchEvent(GameEvents::MultiplierReached, wall->Multiplier());
    DispatchEvent(GameEvents::WallBreak);
}

void WallsController::OnWallCollided(WallView* wall) {
    wall->SetPartPhysicsEnabled(ArenaRotation() * qv::kForward, _settings.LastWallImpulseRange);
    StopLastWallPhysics();
    DispatchEvent(GameEvents::WallCollided);
}

void WallsController::StopLastWallPhysics() {
    if (!_lastWall) return;
    WallView* wall = _lastWall;
    DelayedCall(_settings.StopPhysicsDelay, [wall] { wall->SetPhysicsEnabled(false); });
}

}  // namespace Game
