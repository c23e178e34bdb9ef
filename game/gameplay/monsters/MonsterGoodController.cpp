/*
 * Runs a squad monster from its gate to its place beside the hero, into arena fights and back onto
 * the road. The state decides who moves it: in Running, UpdateFixed eases a hero-relative position
 * towards the squad slot and Travel turns it into a road position; in ArenaReaching, the
 * ReachArena routine moves the body directly. Whatever moves the body outside Travel must refresh
 * the road position afterwards, because Activate derives the hero-relative one from it. The slot
 * index and the shared counters in the game model have to change together, since both the
 * formation and the fight line are laid out from them.
 */
#include "game/gameplay/monsters/MonsterGoodController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/finale/ProjectileView.h"
#include "game/gameplay/monsters/MonsterView.h"
#include "game/gameplay/obstacles/DamageBaseView.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

/// The fail a touched obstacle causes: its nearest damage source up the collider's parents.
FailType FailTypeOf(const qv::Collider& collider) {
    // An obstacle with no damage source above its collider counts as an Axe fail.
    const auto* source = collider.Owner().GetComponentInParent<DamageBaseView>();
    return source ? source->GetFailType() : FailType::Axe;
}

// The limit is on the squared length, so points closer than 0.00001 units count as equal.
bool Approximately(qv::Vec3 a, qv::Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// Returns the target itself once it is within reach, so the caller's loop ends without
// overshooting: 5 units away with a step of 2 leaves 3, then 1, then 0. The second test avoids
// dividing by a length near zero.
qv::Vec3 StepTowards(qv::Vec3 current, qv::Vec3 target, float maxDelta) {
    const qv::Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance < 1e-6f) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace

MonsterGoodController::MonsterGoodController(std::shared_ptr<MonsterData> monster, GameModel& gameModel,
                                             MonstersSettings& settings, RoadService& roadService)
    : MonsterControllerBase(std::move(monster)), _gameModel(gameModel), _settings(settings), _roadService(roadService) {
    // These two come from the monster's own view, while the listeners below hear events meant for
    // the whole game; their handlers therefore check the state, the type or the game mode
    // themselves.
    _view.Triggered.AddListener({this, &MonsterGoodController::OnMonsterTriggered});
    _view.Revive.AddListener({this, &MonsterGoodController::OnMonsterRevive});
    AddListener(LevelEvents::Restart, {this, &MonsterGoodController::Reset});
    AddListener(LevelEvents::Started, {this, &MonsterGoodController::OnLevelStarted});
    AddListener(GameEvents::ArenaReached, {this, &MonsterGoodController::OnArenaReached});
    AddListener(GameEvents::FastFighting, {this, &MonsterGoodController::OnFastFighting});
    AddListener(GameEvents::PowerCharged, {this, &MonsterGoodController::OnPowerCharged});
    AddListener(MonsterEvents::Dying, Zelmo::Callback<>{this, &MonsterGoodController::RecalculateMonsterIndices});
    AddListener(CollectablesEvents::Received, {this, &MonsterGoodController::OnCollectablesReceived});
    AddListener(BattleEvents::GymArenaWin, {this, &MonsterGoodController::OnArenaWin});
    AddListener(BattleEvents::GymArenaPreWin, {this, &MonsterGoodController::PlayBattleCryAnimation});
}

void MonsterGoodController::Spawn(const MonsterSpawnData& data) {
    _spawnData = data;
    Reset();
}

SplinePosition MonsterGoodController::ProjectOnRoad(qv::Vec3 position) {
    const SplineProjectionData projection = _roadService.GetProjectionData(position);
    return {projection.Distance, projection.Offset};
}

void MonsterGoodController::Reset() {
    _speedMultiplier = 1;
    _view.ResetView();
    _model.State = MonsterState::Idle;
    _ballsCounter = _spawnData.Capacity;
    // A run to the arena still in progress would otherwise keep moving the body and set the state
    // to Battle after the reset.
    StopAllRoutines();
    // ProjectOnRoad is not used here because the projection's rotation is needed as well.
    const SplineProjectionData projection = _roadService.GetProjectionData(_spawnData.Position);
    _position = {projection.Distance, projection.Offset};
    _view.SetPosition(_spawnData.Position);
    // A gate's monster faces the oncoming hero; a companion looks down the track with it.
    _view.SetRotation(_gameModel.IsCompanionMode() ? 0.0f : projection.Rotation + 180.0f);
    SetSize(_spawnData.Size);
    // Played after the size is set, so the cut reaches the model of the new size.
    _view.PlayAnimationImmediately(AnimationTrigger::Idle);
}

void MonsterGoodController::SetSize(MonsterSize size) { _data->SetSize(size); }

void MonsterGoodController::OnLevelStarted() {
    if (!_gameModel.IsCompanionMode()) return;
    AddToSquad();
    // AddToSquad may have started the catch-up boost through Activate; a companion starts at
    // normal speed.
    _speedMultiplier = 1;
}

void MonsterGoodController::OnMonsterTriggered(qv::Collider* collider) {
    if (!collider) return;
    const std::string& tag = collider->Owner().Tag();
    // Balls count while the monster waits at its gate and obstacles while it runs, so a ball that
    // hits a running monster has no effect.
    if (_model.State == MonsterState::Idle && tag == "Ball") CollideWithBall();
    if (_model.State == MonsterState::Running && tag == "Obstacle") {
        DispatchEvent(MonsterEvents::ObstacleCollided, FailTypeOf(*collider));
        DispatchEvent(MonsterEvents::Damaged, _data);
    }
}

void MonsterGoodController::CollideWithBall() {
    // Ends a pulse still playing, so that two of them do not write the container scale in the same
    // frame.
    _view.Owner().StopAllRoutines();
    _view.StartRoutine(Pulse(&_view, _settings.PulseDuration, &_settings.PulseCurve));
    // With a capacity of 3 the first two balls just pulse and the third makes the monster join.
    // The events below are skipped when the squad refuses it.
    if (--_ballsCounter != 0 || !AddToSquad()) return;
    DispatchEvent(MonsterEvents::Activated);
    DispatchEvent(MonsterEvents::Collected);
}

// Holds a handle to the view and not a reference, so a view destroyed during the tween is skipped.
// The curve is a plain pointer into the settings, which must outlive the routine.
qv::Routine MonsterGoodController::Pulse(qv::Handle<MonsterView> view, float duration, const Zelmo::AnimationCurve* curve) {
    co_await Zelmo::Tweener::Tween(duration, [view, curve](float ratio) {
        if (view) view->SetContainerScale(curve->Empty() ? 1.0f : curve->Evaluate(ratio));
    });
}

// Returns false and changes nothing when a monster of this type is already in the squad. Otherwise
// it takes the next slot: with a counter of 2 it gets index 2, the counter becomes 3 and the
// highest count is raised to at least 3. Health is filled last, for the size the model has by
// then.
bool MonsterGoodController::AddToSquad() {
    // Checked before the counter and the slot move: a counted monster that never joins would skew the
    // formation and the fight line for the rest of the run.
    if (_gameModel.SquadHashSet.count(_type) != 0) return false;
    // A monster revived during a fight stays in Battle and does not start running.
    if (_model.State != MonsterState::Battle) Activate();
    _monsterIndex = _gameModel.MonstersCounter;
    ++_gameModel.MonstersCounter;
    _gameModel.MonsterMaxIndex = std::max(_gameModel.MonsterMaxIndex, _gameModel.MonstersCounter);
    DispatchEvent(MonsterEvents::AddToSquad, _data);
    _model.TotalHealth = _settings.GetHealthPoints(_model.Size);
    _model.SetHealth(_model.TotalHealth);
    return true;
}

void MonsterGoodController::Activate() {
    _model.State = MonsterState::Running;
    _view.PlayAnimation(AnimationTrigger::Running);
    // Keeps the monster's present place, expressed relative to the hero, as the start of its run:
    // at distance 50 and offset 2, with the hero at 47 and 1, it becomes 3 and 1.
    _localPosition = {_position.Distance - _gameModel.HeroDistance, _position.Offset - _gameModel.HeroOffsetX};
    _speedMultiplier = _settings.ActivationSpeedMultiplier;
}

SplinePosition MonsterGoodController::GetSquadPosition() const {
    // Slots are laid out for the highest count reached, not the present one, so the formation does
    // not regroup when the counter falls.
    const SplinePosition slot = _gameModel.IsBossLevel() ? _settings.BossSquadPosition.ToSplinePosition()
                                                         : _settings.GetSquadPosition(_monsterIndex, _gameModel.MonsterMaxIndex);
    if (_gameModel.SquadMonsters.size() != 1) return slot;
    // Alone, the monster drifts to the middle slot as the hero steers out, so it stays on the deck.
    const float side = _settings.MaxHeroMoveOffsetX > 0 ? std::fabs(_gameModel.HeroOffsetX) / _settings.MaxHeroMoveOffsetX : 1.0f;
    return SplinePosition::Lerp(slot, _settings.GetCenterSquadPosition(), Zelmo::Easing::ExpoIn(qv::Clamp01(side)));
}

SplinePosition MonsterGoodController::MoveTowards(SplinePosition current, SplinePosition target, float maxDelta) {
    const float dx = target.Distance - current.Distance;
    const float dy = target.Offset - current.Offset;
    const float squared = dx * dx + dy * dy;
    // Compared as squares to skip the root when the target is within reach. Returning the target
    // itself lets the equality test in UpdateFixed succeed, which is what ends the boost.
    if (squared <= maxDelta * maxDelta || squared < 1e-12f) return target;
    const float distance = std::sqrt(squared);
    return {current.Distance + dx / distance * maxDelta, current.Offset + dy / distance * maxDelta};
}

void MonsterGoodController::UpdateFixed() {
    if (_model.State != MonsterState::Running) return;
    // Asked for on every tick because the slot moves with the squad's size and, for a lone
    // monster, with the hero's steering.
    const SplinePosition target = GetSquadPosition();
    if (!_localPosition.Equals(target))
        _localPosition = MoveTowards(_localPosition, target, _settings.LocalSpeed * _speedMultiplier);
    else if (_speedMultiplier > 1)
        _speedMultiplier = 1;  // the catch-up boost lasts until the slot is first reached
    Travel();
}

// Turns the hero-relative position into a road position and moves the rigidbody there. The height
// is read before the move and written back after it, so the road service does not change it.
void MonsterGoodController::Travel() {
    qv::GameObject& body = _view.Owner();
    const float height = body.Position().y;
    // A monster grown by scaling keeps proportionally farther back.
    _position.Distance = _gameModel.HeroDistance + body.LocalScale().x * _localPosition.Distance;
    const float follow = std::clamp(_settings.OffsetLerp, 0.0f, 1.0f);
    // Sideways it covers a share of the gap per call: from 0 towards 2 with a share of 0.25 it
    // moves to 0.5. The clamp on the share prevents overshoot, and the next line keeps the result
    // within the monster's own limit.
    _position.Offset += (_localPosition.Offset + _gameModel.HeroOffsetX - _position.Offset) * follow;
    _position.Offset = std::clamp(_position.Offset, -_settings.MaxMoveOffsetX, _settings.MaxMoveOffsetX);
    if (auto* rigidbody = _view.Rigidbody()) _roadService.Travel(*rigidbody, _position, _gameModel.HeroRotationOffset);
    const qv::Vec3 placed = body.Position();
    body.SetPosition({placed.x, height, placed.z});
}

// The fight line is laid out for the monsters counted now, whereas the running formation uses the
// highest count.
qv::Vec3 MonsterGoodController::GetFightPosition() const {
    if (_gameModel.IsBossLevel()) return _settings.BigBossFightPosition.ToVec3();
    return _settings.GetFightPosition(_monsterIndex, _gameModel.MonstersCounter, MonsterCategory::Good);
}

void MonsterGoodController::OnArenaReached() {
    if (!_model.IsActive()) return;
    StartRoutine(ReachArena(this));
}

qv::Routine MonsterGoodController::ReachArena(MonsterGoodController* self) {
    // Set before the first step so that UpdateFixed stops steering the body while this routine
    // moves it.
    self->_model.State = MonsterState::ArenaReaching;
    const ArenaTransformData arena = self->_gameModel.CurrentBattleArena();
    const qv::Vec3 target = arena.Position + arena.Rotation * self->GetFightPosition();
    qv::GameObject& body = self->_view.Owner();
    qv::Vec3 running = body.Position();
    // The walk is measured on the target's height while the body keeps its own, so a difference in
    // height cannot keep the loop from ending.
    running.y = target.y;
    // Skipped when the monster already stands on its spot, where there would be no direction to
    // look in.
    if (!Approximately(running, target)) body.LookAt({target.x, body.Position().y, target.z});
    const float step = self->_settings.RunningSpeedZ;
    while (true) {
        // Per frame, not scaled by time: the run takes as many frames in slow motion.
        running = StepTowards(running, target, step);
        body.SetPosition({running.x, body.Position().y, running.z});
        if (Approximately(running, target)) break;
        co_await qv::NextTick();
    }
    self->_view.PlayAnimation(AnimationTrigger::Idle);
    const qv::Quat from = body.Rotation();
    const qv::Quat to = arena.Rotation;
    qv::Handle<qv::GameObject> handle(&body);
    co_await Zelmo::Tweener::Tween(self->_settings.RotationTime, [handle, from, to](float ratio) {
        if (handle) handle->SetRotation(glm::slerp(from, to, ratio));
    });
    // Sets the exact final rotation, whatever ratio the tween passed last.
    body.SetRotation(to);
    self->_model.State = MonsterState::Battle;
    // The walk moved the body without touching the road position; without this, Activate would
    // start the next run from where the monster left the road.
    self->_position = self->ProjectOnRoad(body.Position());
}

// Takes the index from the monster's place in the squad list, so those behind a removed entry move
// up. The type is enough to find it because AddToSquad refuses a second monster of the same type.
// If it is not in the list, the old index stays.
void MonsterGoodController::RecalculateMonsterIndices() {
    const auto& squad = _gameModel.SquadMonsters;
    for (size_t i = 0; i < squad.size(); ++i)
        if (squad[i] && squad[i]->Type == _type) _monsterIndex = static_cast<int>(i);
}

void MonsterGoodController::OnMonsterRevive() {
    AddToSquad();
    DispatchEvent(MonsterEvents::Activated);
    if (_model.State != MonsterState::Battle) {
        // Replaces the start point set by Activate, so the monster does not have to run up from
        // where it fell.
        _localPosition = GetSquadPosition();  // it reappears in its slot
        Travel();
    } else {
        _position = ProjectOnRoad(_view.Owner().Position());
    }
}

void MonsterGoodController::OnCollectablesReceived(CollectableType type) {
    if (type != CollectableType::HealSphere || !_model.IsActive()) return;
    // Healing stops at the total: 90 of 100 with a heal of 25 gives 100.
    _model.SetHealth(std::min(_model.TotalHealth, _model.Health() + _settings.HealValue));
}

void MonsterGoodController::OnPowerCharged() {
    // Stricter than the active check used elsewhere: a monster still running to its place does not
    // attack.
    if (_model.State != MonsterState::Battle) return;
    StartRoutine(_view.PlayAnimationSequence(AnimationTrigger::Attack, AnimationTrigger::Idle));
}

void MonsterGoodController::OnArenaWin() {
    if (!_model.IsActive()) return;
    // The run starts from the road position stored at the end of ReachArena, with the catch-up
    // boost on.
    Activate();
    if (auto* projectile = _view.Projectile()) projectile->Clear();
}

void MonsterGoodController::PlayBattleCryAnimation() {
    if (!_model.IsActive()) return;
    StartRoutine(_view.PlayAnimationSequence(AnimationTrigger::BattleCry, AnimationTrigger::Idle));
}

// Fills the squad without gates or balls: a monster joins while there is room and its type is not
// yet present. It is placed straight into its slot, with no run-up and no boost.
void MonsterGoodController::OnFastFighting() {
    if (_gameModel.MonstersCounter >= _gameModel.MaxSquadSize() || _gameModel.SquadHashSet.count(_type) != 0) return;
    DispatchEvent(MonsterEvents::AddToSquad, _data);
    _monsterIndex = _gameModel.MonstersCounter;
    ++_gameModel.MonstersCounter;
    _model.State = MonsterState::Running;
    SetSize(_settings.FastFightingSize);
    _view.PlayAnimationImmediately(AnimationTrigger::Running);
    // Laid out for a full squad, so monsters joining one after another do not shift those already
    // placed.
    const SplinePosition slot = _settings.GetSquadPosition(_monsterIndex, _gameModel.MaxSquadSize());
    _localPosition = slot;
    // Both positions are set together, so the next UpdateFixed continues from the slot: a slot
    // distance of -3 with the hero at 20 gives 17.
    _position = {slot.Distance + _gameModel.HeroDistance, slot.Offset + _gameModel.HeroOffsetX};
    if (auto* rigidbody = _view.Rigidbody()) _roadService.Travel(*rigidbody, _position, _gameModel.HeroRotationOffset);
}

}  // namespace Game
