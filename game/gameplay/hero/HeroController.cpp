/*
 * Moves the hero along the road, steers it sideways and carries it through damage, death, revival
 * and arena fights. Events set HeroState in the shared GameModel, and UpdateFixed reads that state
 * to decide whether to add distance, just steer and place the body, or do nothing. Longer actions
 * are routines that write the same model fields over several ticks, so each first sets a state in
 * which the fixed step doesn't work against it. Touch and keys change the target offset, which the
 * fixed step eases towards. Animation calls do nothing until OnCharacterSet has found an animator.
 */
#include "game/gameplay/hero/HeroController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "framework/core/ContextBase.h"
#include "framework/extensions/VectorExtensions.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"
#include "game/foundation/events/TouchEvents.h"
#include "game/gameplay/hero/ObstacleFailType.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

namespace {
constexpr const char* kObstacleTag = "Obstacle";

// A whole track unit as a 32-bit count; like the float-to-int conversion the distance missions were tuned
// on, a value with no 32-bit form (infinite, NaN or huge) counts as the lowest one.
int32_t WholeUnits(float distance) {
    // The test comes before the cast because converting a float outside the 32-bit range is
    // undefined in C++. The lowest count is never above an earlier one, so UpdateFixed reports no
    // passed unit for it.
    if (!std::isfinite(distance) || distance >= 2147483648.0f || distance < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(distance);
}
}  // namespace

HeroController::HeroController(HeroView& view, GameModel& model, HeroSettings& settings, RoadService& road, TouchUtil& touch)
    : _view(view), _model(model), _settings(settings), _road(road), _touch(touch) {
    _view.Triggered.AddListener({this, &HeroController::OnTriggered});
    AddListener(LevelEvents::Loaded, {this, &HeroController::Reset});
    AddListener(LevelEvents::Restart, {this, &HeroController::Reset});
    AddListener(LevelEvents::Started, {this, &HeroController::StartRunning});
    AddListener(LevelEvents::Revive, {this, &HeroController::OnRevive});
    AddListener(LevelEvents::Next, {this, &HeroController::OnNext});
    AddListener(GameEvents::ArenaReached, {this, &HeroController::OnArenaReached});
    AddListener(GameEvents::FastFighting, {this, &HeroController::OnFastFighting});
    AddListener(GameEvents::Upgrade, Zelmo::Callback<>{this, &HeroController::OnUpgrade});
    AddListener(BonusEvents::ChestActivated, {this, &HeroController::OnHappiness});
    AddListener(MonsterEvents::Activated, {this, &HeroController::OnHappiness});
    AddListener(BonusEvents::ChestOpened, {this, &HeroController::OnWinning});
    AddListener(BigBossEvents::BattleWin, {this, &HeroController::OnWinning});
    AddListener(MonsterEvents::Damaged, Zelmo::Callback<>{this, &HeroController::OnSquadDamaged});
    AddListener(MonsterEvents::CompanionDying, {this, &HeroController::OnCompanionDying});
    AddListener(BattleEvents::Failed, {this, &HeroController::OnBattleFailed});
    AddListener(TouchEvents::TouchBegan, Zelmo::Callback<>{this, &HeroController::OnTouchBegan});
    AddListener(GameEvents::CharacterPopupOpened, {this, &HeroController::OnCharacterPopupOpened});
    AddListener(GameEvents::CharacterPopupClosed, {this, &HeroController::OnCharacterPopupClosed});
    AddListener(SkinTeasingEvents::SkinCollected, Zelmo::Callback<>{this, &HeroController::PlayUpgradeEffect});
    AddListener(KeyboardEvents::LeftKeyPressed, {this, &HeroController::OnLeftKey});
    AddListener(KeyboardEvents::RightKeyPressed, {this, &HeroController::OnRightKey});
    AddListener(BattleEvents::GymArenaWin, {this, &HeroController::OnGymArenaWin});
    AddListener(CharactersEvents::CharacterSet, Zelmo::Callback<>{this, &HeroController::OnCharacterSet});
    AddListener(MonsterEvents::ObstacleCollided, {this, &HeroController::OnObstacleCollided});
}

// Without a context there is no world clock to ask, and the engine's tick length stands in.
float HeroController::FixedDelta() const {
    if (Zelmo::ContextBase* context = Context()) return context->Owner().GetWorld().GetClock().FixedDelta();
    return static_cast<float>(qv::kTickSeconds);
}

// --- the physics step ------------------------------------------------------------------------------------

void HeroController::UpdateFixed() {
    // Read once, so the whole step runs under the state it began with even if that state changes
    // during the dispatch below.
    const HeroState state = _model.HeroState;
    if (state == HeroState::Running) {
        // A fixed distance a step, not scaled by the step's length.
        _model.HeroDistance += _settings.RunningSpeedZ * _speedMultiplier * _model.HeroSpeedMultiplier;
        const int32_t whole = WholeUnits(_model.HeroDistance);
        // One event at most goes out per step, however many units it covered. Ground run again
        // after a knock-back isn't reported twice: a hero thrown from 12 back to 10.4 causes the
        // next event at 13.
        if (whole > _previousDistance) {
            _previousDistance = whole;
            DispatchEvent(GameEvents::MeterPassed);
        }
    }
    // Impact goes on from here because DamageRoutine changes just the stored distance; the placing
    // below is what moves the body back.
    if (state != HeroState::Running && state != HeroState::Impact) return;

    const float limit = _settings.MaxMoveOffsetX;
    // The clamped value is stored back, so a swipe far past the edge leaves no excess to undo
    // before the hero turns round.
    _targetOffset = std::clamp(_targetOffset, -limit, limit);
    const float current = _model.HeroOffsetX;
    // Eases by a share of the gap, then caps the step. From 1 towards 2 with RunningLerpX 0.2
    // gives 1.2, but a maxStep of 0.1 holds it at 1.1.
    float x = current + (_targetOffset - current) * qv::Clamp01(_settings.RunningLerpX);
    const float maxStep = _settings.RunningSpeedX * FixedDelta();
    if (std::abs(x - current) > maxStep) x = current + (x > current ? maxStep : -maxStep);

    // RotationOffsetX is the sideways step that gives the full lean, and it must be above zero as
    // it is divided by. With 0.1 and a MaxRotationY of 30, a step of 0.05 leans 15 degrees and one
    // of 0.2 leans 30.
    const float full = _settings.RotationOffsetX;
    _targetLean = _settings.MaxRotationY * std::clamp(x - _previousOffset, -full, full) / full;
    float difference = qv::Repeat360(_targetLean - _model.HeroRotationOffset);
    // Takes the short way round: from a lean of 10 to one of -10 the wrapped difference is 340,
    // which becomes -20.
    if (difference > 180) difference -= 360;
    _model.HeroRotationOffset += difference * qv::Clamp01(_settings.RotationLerpSpeed);
    _previousOffset = x;

    // The body takes the offset stored before this step: it follows the steering one step late.
    PlaceOnTrack(_model.HeroDistance, _model.HeroOffsetX, _model.HeroRotationOffset);
    _model.HeroOffsetX = x;
    if (qv::Rigidbody* body = _view.Rigidbody()) _model.HeroPosition = body->Owner().Position();
    // GetRotation is given no distance, so the road has to be evaluated at the hero's distance
    // first.
    _road.Evaluate(_model.HeroDistance);
    _model.HeroRotation = _road.GetRotation(qv::Vec3(0));
}

void HeroController::PlaceOnTrack(float distance, float offset, float yaw) {
    qv::Rigidbody* body = _view.Rigidbody();
    if (!body || _road.Length() <= 0) return;
    // The height is saved before Travel and put back after it, because
    // CharactersYPositionController writes it while the hero climbs to or leaves a raised arena.
    const float height = body->Owner().Position().y;
    _road.Travel(*body, distance, offset, yaw);
    qv::Vec3 p = body->Owner().Position();
    p.y = height;
    body->Owner().SetPosition(p);
}

// --- level events ----------------------------------------------------------------------------------------

void HeroController::Reset() {
    _inputLocked = false;
    _previousDistance = 0;
    // Both are cleared along with HeroOffsetX, so the first step of the next run sees no sideways
    // movement and adds no lean.
    _targetOffset = _previousOffset = 0;
    _model.HeroDistance = 0;
    _model.HeroOffsetX = 0;
    _speedMultiplier = 1;
    _model.HeroState = HeroState::Idle;
    _model.HeroPosition = qv::Vec3(0);
    _model.HeroRotation = qv::IdentityQuat();
    PlaceOnTrack(0, 0, 0);
    if (_animation) PlayImmediately(AnimationTrigger::Idle);
    _view.ResetView();
    // A DamageRoutine left running would later overwrite Idle with its own end state.
    StopAllRoutines();
}

void HeroController::StartRunning() {
    _inputLocked = false;
    StopAllRoutines();
    _model.HeroState = HeroState::Running;
    Play(AnimationTrigger::Running);
}

void HeroController::OnNext() { _model.HeroRotation = qv::IdentityQuat(); }

void HeroController::OnUpgrade() {
    // An upgrade that comes while the clip is still current doesn't start it again, and just the
    // effect is replayed.
    if (_animation && _animation->CurrentTrigger() != AnimationTrigger::Upgrade)
        StartSequence(AnimationTrigger::Upgrade, AnimationTrigger::Idle);
    PlayUpgradeEffect();
}

void HeroController::PlayUpgradeEffect() { _view.PlayUpgradeFX(_settings.UpgradeEffectScale); }

void HeroController::OnHappiness() {
    // The sequence ends in the running clip, which would be wrong for a hero that is dead or
    // walking to its place in an arena, both times when input is locked.
    if (_inputLocked) return;
    StartSequence(AnimationTrigger::Happiness, AnimationTrigger::Running);
}

void HeroController::OnWinning() {
    // UpdateFixed does nothing in this state, so the hero stops where it is.
    _model.HeroState = HeroState::Win;
    Play(AnimationTrigger::Winning);
}

void HeroController::OnCharacterPopupOpened() { Play(AnimationTrigger::Posing); }
void HeroController::OnCharacterPopupClosed() { Play(AnimationTrigger::Idle); }

void HeroController::OnCharacterSet() {
    qv::Animator* animator = _view.AnimationPlayer();
    if (!animator) return;
    // One player is kept per animator. It is set up the first time that animator is met and reused
    // when the character is chosen again.
    auto& slot = _createdAnimations[animator];
    if (!slot) {
        slot = std::make_unique<AnimationPlayerController>(*animator);
        slot->Initialize(_settings.Animations, _settings.Transitions, _settings.DefaultAnimationFade);
    }
    // Read before _animation is switched, since the trigger has to come from the previous body's
    // player. The first character has no predecessor and starts in Posing.
    const AnimationTrigger trigger = _animation ? _animation->CurrentTrigger() : AnimationTrigger::Posing;
    _animation = slot.get();
    // A body that has never played starts in the pose the previous body was in.
    _animation->PlayImmediately(trigger == AnimationTrigger::Unknown ? AnimationTrigger::Posing : trigger);
}

// --- steering --------------------------------------------------------------------------------------------

void HeroController::OnTouchBegan() {
    if (_model.HeroState == HeroState::Battle) return;
    // One finger steers: a new touch replaces the swipe of the last one, so two never add up.
    if (_swipe) StopRoutine(_swipe);
    _swipe = StartRoutine(SwipeRoutine());
}

qv::Routine HeroController::SwipeRoutine() {
    float remembered = _touch.GetNormalizedTouchPosition().x;
    while (true) {
        if (!_touch.HasTouch() || _model.HeroState == HeroState::Battle) {
            // Aims at where the hero already is, so it stops drifting sideways as soon as the
            // finger lifts or a battle begins.
            _targetOffset = _model.HeroOffsetX;
            co_return;
        }
        const float now = _touch.GetNormalizedTouchPosition().x;
        // Finger movement counts, not its place on the screen: from 0.40 to 0.45 with a
        // SwipeSpeedX of 10 adds 0.5 to the target.
        if (!_inputLocked) _targetOffset += (now - remembered) * _settings.SwipeSpeedX;
        // Updated under a locked input too; otherwise all movement made during the lock would be
        // applied in one jump at its end.
        remembered = now;
        co_await qv::NextTick();
    }
}

void HeroController::SteerByKey(float direction) {
    if (_model.HeroState == HeroState::Battle || _inputLocked) return;
    // Keys move the offset at once, without easing, and the target follows so that the fixed step
    // doesn't pull the hero back. MaxMoveOffsetX isn't applied here but by the next UpdateFixed.
    _model.HeroOffsetX += _settings.KeyboardRunningSpeed * direction * qv::Time::Delta();
    _targetOffset = _model.HeroOffsetX;
}

// --- damage ----------------------------------------------------------------------------------------------

void HeroController::OnTriggered(qv::Collider* const& collider) {
    // A hero still in Impact ignores further obstacles, so touching several colliders during one
    // knock-back counts as one hit.
    if (!collider || collider->Owner().Tag() != kObstacleTag || _model.HeroState == HeroState::Impact) return;
    // A dead, fighting or winning hero is past the track's obstacles.
    if (_model.HeroState != HeroState::Running) return;
    _failType = ObstacleFailType(*collider, _failType);
    // With no squad left to take the hit, an obstacle kills the hero; otherwise it runs on after
    // the knock-back.
    StartDamage(HeroDamageSource::Obstacle, _model.SquadMonsters.empty() ? HeroState::Dead : HeroState::Running);
}

void HeroController::OnSquadDamaged() {
    if (_model.HeroState != HeroState::Running) return;
    StartDamage(HeroDamageSource::Squad, HeroState::Running);
}

void HeroController::OnCompanionDying() {
    if (_model.HeroState == HeroState::Dead) return;
    // The hero's own hit that killed the companion already ends in the hero's death (a boss level's hero dies
    // with its squad): a second fall would fail the level twice.
    if (_model.HeroState == HeroState::Impact && _model.IsBossLevel() && _model.SquadMonsters.empty()) return;
    StartDamage(HeroDamageSource::Squad, HeroState::Dead);
}

void HeroController::StartDamage(HeroDamageSource source, HeroState endState) { StartRoutine(DamageRoutine(source, endState)); }

qv::Routine HeroController::DamageRoutine(HeroDamageSource source, HeroState endState) {
    // Set before the dispatch and the first wait, so UpdateFixed stops adding distance while the
    // tween below owns it.
    _model.HeroState = HeroState::Impact;
    DispatchEvent(GameEvents::HeroDamaged, source);
    // The squad is looked at after the dispatch, so losses taken by then count. On a boss level an
    // empty squad overrides the end state passed in, and the animation below must be chosen after
    // that.
    if (_model.IsBossLevel() && _model.SquadMonsters.empty()) endState = HeroState::Dead;
    StartSequence(AnimationTrigger::Damage, endState == HeroState::Dead ? AnimationTrigger::Dying : AnimationTrigger::Running);
    StartRoutine(ImpactFlashRoutine());

    const float start = _model.HeroDistance;
    const float distance = _settings.ImpactDistance;
    // Each call computes the distance from the fixed start, so nothing adds up between ticks. With
    // an ImpactDistance of 4 the hero is 3 units back at half time, as QuadOut(0.5) is 0.75, and 4
    // at the end.
    co_await Zelmo::Tweener::Tween(_settings.ImpactDuration, [this, start, distance](float r) {
        _model.HeroDistance = start - distance * Zelmo::Easing::QuadOut(qv::Clamp01(r));
    });

    _model.HeroState = endState;
    // State and lock are in place before HeroDead goes out, so its listeners find a hero that
    // OnRevive accepts.
    if (endState == HeroState::Dead) {
        _inputLocked = true;
        DispatchEvent(GameEvents::HeroDead, _failType);
    }
}

qv::Routine HeroController::ImpactFlashRoutine() {
    co_await Zelmo::Tweener::Tween(_settings.ImpactEffectDuration, _settings.ImpactEffectCurve,
                                   [this](float value) { _view.SetImpactEffect(value); });
    // Clears the flash whatever value the curve ends on.
    _view.SetImpactEffect(0);
}

void HeroController::OnBattleFailed() {
    // The battle is lost for the hero once no squad monster is left. This death has no knock-back
    // and sends no HeroDead.
    if (!_model.SquadMonsters.empty()) return;
    StartRoutine(ImpactFlashRoutine());
    Play(AnimationTrigger::Dying);
    _model.HeroState = HeroState::Dead;
}

// --- revive ----------------------------------------------------------------------------------------------

void HeroController::OnRevive() {
    if (_model.HeroState != HeroState::Dead) return;
    // A hero that fell in battle gets up on the spot and stays in the fight, with no run to speed
    // up again.
    if (_model.LevelState == LevelState::Battle) {
        _model.HeroState = HeroState::Battle;
        Play(AnimationTrigger::Idle);
        _view.PlayUpgradeFX(_settings.ReviveEffectScale);
        return;
    }
    StartRoutine(ReviveOnTrackRoutine());
}

qv::Routine HeroController::ReviveOnTrackRoutine() {
    _model.HeroState = HeroState::Running;
    Play(AnimationTrigger::Running);
    _view.PlayUpgradeFX(_settings.ReviveEffectScale);
    // The state is already Running, so a zero factor is what holds the hero in place until
    // AccelerateRoutine raises it.
    _speedMultiplier = 0;
    // Has to follow Play, which sets the clip's registered speed and would undo the freeze.
    if (_animation) _animation->SetSpeed(0);
    co_await qv::Seconds(_settings.ReviveAccelerationDelay);
    // Lifts the lock DamageRoutine set at death; steering works again from the moment the hero
    // starts to speed up.
    _inputLocked = false;
    co_await AccelerateRoutine(_settings.ReviveAccelerationDuration);
}

qv::Routine HeroController::AccelerateRoutine(float duration) {
    const float clipSpeed = _animation ? _animation->SpeedOf(AnimationTrigger::Running) : 1.0f;
    co_await Zelmo::Tweener::Tween(duration, [this, clipSpeed](float r) {
        // One factor scales both the run and its clip, keeping the legs in step with the ground:
        // at 0.5 a clip registered at speed 1.2 plays at 0.6.
        _speedMultiplier = qv::Clamp01(r);
        if (_animation) _animation->SetSpeed(clipSpeed * _speedMultiplier);
    });
    _speedMultiplier = 1;
}

void HeroController::OnGymArenaWin() {
    _model.HeroState = HeroState::Running;
    Play(AnimationTrigger::Running);
    _speedMultiplier = 0;
    if (_animation) _animation->SetSpeed(0);
    // ArenaApproachRoutine locked the input. Here it is freed at once, with no delay as after a
    // revival.
    _inputLocked = false;
    StartRoutine(AccelerateRoutine(_settings.GymArenaWinAccelerationDuration));
}

// --- arena -----------------------------------------------------------------------------------------------

void HeroController::OnArenaReached() {
    if (_model.ActiveArenasData.empty()) {
        LogError("An arena was reached with no arena listed in the run.");
        return;
    }
    StartRoutine(ArenaApproachRoutine());
}

qv::Routine HeroController::ArenaApproachRoutine() {
    _inputLocked = true;
    // UpdateFixed skips this state, leaving the routine alone to move the body.
    _model.HeroState = HeroState::ArenaReaching;
    _model.HeroOffsetX = _targetOffset = _previousOffset = 0;

    const ArenaTransformData arena = _model.CurrentBattleArena();
    // The fight position is given relative to the arena and turned with it: (0, 0, -3) in an arena
    // at (0, 0, 50) that faces the other way gives (0, 0, 53).
    const qv::Vec3 target = arena.Position + arena.Rotation * _settings.GetFightPosition(_model.LevelType);
    qv::Rigidbody* body = _view.Rigidbody();
    if (!body) co_return;
    qv::GameObject& hero = _view.Owner();
    qv::Vec3 p = body->Owner().Position();
    // The walk is reckoned at the target's height, so a height difference neither lengthens the
    // way nor keeps the loop from ending.
    p.y = target.y;
    if (glm::length(target - p) > 1e-5f) hero.LookAt(target);

    const float step = _settings.RunningSpeedZ;
    while (!Zelmo::VectorExtensions::Approximately(p, target)) {
        const qv::Vec3 gap = target - p;
        const float length = glm::length(gap);
        // The last step lands exactly on the target instead of passing it: a gap of 0.7 with a
        // step of 0.3 shrinks to 0.4, then 0.1, then 0.
        p = length <= step || length < 1e-6f ? target : p + gap / length * step;
        // The body is fetched anew after each wait and keeps its own height, which the arena lift
        // may be changing at the same time.
        if (qv::Rigidbody* b = _view.Rigidbody()) b->Owner().SetPosition({p.x, b->Owner().Position().y, p.z});
        _model.HeroPosition = p;
        // Keeps the distance in line with the walk, so running resumes from this place after a gym
        // arena is won.
        if (_road.Length() > 0) _model.HeroDistance = _road.GetDistance(p);
        co_await qv::NextTick();
    }

    Play(AnimationTrigger::Idle);
    _model.HeroState = HeroState::Battle;

    qv::Quat end = arena.Rotation;
    // Against a boss the hero turns to face it; if the two are too close to give a direction, the
    // arena's rotation stays.
    if (_model.IsBossLevel()) {
        qv::Vec3 look = _model.BossPosition;
        look.y = 0;
        const qv::Vec3 direction = look - hero.Position();
        if (glm::length(direction) > 1e-5f) end = qv::LookRotation(direction, qv::kUp);
    }
    const qv::Quat from = hero.Rotation();
    co_await Zelmo::Tweener::Tween(_settings.RotationTime, [this, from, end](float r) {
        // A quaternion and its negative are the same rotation, so flipping the end when the dot
        // product is negative gives the shorter turn. Normalizing is needed because a plain lerp
        // shortens the quaternion.
        _view.Owner().SetRotation(glm::normalize(glm::lerp(from, glm::dot(from, end) < 0 ? -end : end, qv::Clamp01(r))));
    });
}

void HeroController::OnFastFighting() { StartRoutine(FastFightingRoutine()); }

qv::Routine HeroController::FastFightingRoutine() {
    _inputLocked = true;
    _model.HeroState = HeroState::Running;
    // Counted back from the end of the road: a length of 200 and a FastFightingDistance of 15 put
    // the hero at 185.
    _model.HeroDistance = _road.Length() - _settings.FastFightingDistance;
    if (qv::Rigidbody* body = _view.Rigidbody()) _model.HeroPosition = body->Owner().Position();
    PlayImmediately(AnimationTrigger::Running);
    PlaceOnTrack(_model.HeroDistance, _model.HeroOffsetX, _model.HeroRotationOffset);
    co_await qv::NextTick();
    // StartRunning listens to this event, frees the input and stops this controller's routines, so
    // no needed step may come after it.
    DispatchEvent(LevelEvents::Started);
}

// --- animation -------------------------------------------------------------------------------------------

void HeroController::Play(AnimationTrigger trigger) {
    if (_animation) _animation->Play(trigger);
}

void HeroController::PlayImmediately(AnimationTrigger trigger) {
    if (_animation) _animation->PlayImmediately(trigger);
}

void HeroController::StartSequence(AnimationTrigger first, AnimationTrigger second) {
    // Started as this controller's own routine, so StopAllRoutines in Reset and StartRunning ends
    // a pending second clip too.
    if (_animation) StartRoutine(_animation->PlaySequenceWithFade(first, second));
}

}  // namespace Game
