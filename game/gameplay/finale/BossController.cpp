/*
 * Runs the boss from his stand in the arena through the final kick to his fall. The state goes
 * from Idle to Flying on FinalKick and to Dead inside Fall, and Reset brings it back to Idle.
 * While he flies, UpdateFixed moves him along _direction and OnMultiplierReached decides at each
 * wall whether he smashes through or falls. The model's BossPosition is written by Reset,
 * UpdateFixed and Fall in turn, so it follows him through all stages.
 */
#include "game/gameplay/finale/BossController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/utilities/FloatCompareExtensions.h"
#include "game/gameplay/effects/ColorText.h"

namespace Game {

namespace {
std::vector<qv::Vec4> Tints(const std::vector<BossMaterial>& materials) {
    std::vector<qv::Vec4> tints;
    for (const BossMaterial& material : materials) tints.push_back(ParseColor(material.Tint));
    return tints;
}
}  // namespace

BossController::BossController(BossView& view, GameModel& model, const BossSettings& settings, MultiplierService& multipliers)
    : _view(view), _model(model), _settings(settings), _multipliers(multipliers) {
    _view.Owner().SetActive(true);
    _view.CacheRagdollPositions();
    _view.SetMaterials(Tints(_settings.DefaultMaterials));
    AddListener(LevelEvents::Restart, {this, &BossController::Reset});
    AddListener(LevelEvents::Loaded, {this, &BossController::OnLoaded});
    AddListener(LevelEvents::Clear, {this, &BossController::OnClear});
    AddListener(LevelEvents::Revive, {this, &BossController::OnRevive});
    AddListener(BattleEvents::Failed, {this, &BossController::OnBattleFailed});
    AddListener(GameEvents::FinalKick, {this, &BossController::OnFinalKick});
    AddListener(GameEvents::MultiplierReached, Zelmo::Callback<float>{this, &BossController::OnMultiplierReached});
}

void BossController::OnDisabled() { _view.Owner().SetActive(false); }

// The reference points into the settings. A trigger without an entry throws, so each trigger named
// in this controller needs one in BossSettings.
const BossAnimation& BossController::Animation(const std::string& trigger) const {
    for (const auto& animation : _settings.Animations)
        if (animation.Trigger == trigger) return animation;
    throw std::invalid_argument("BossSettings: no animation for the trigger " + trigger);
}

// The fade is the caller's if given, else the one set for going from the last trigger to this one,
// else the animation's own. An explicit 0, as in Reset, counts as given and cuts at once. _trigger
// changes last because the lookup needs the previous one.
void BossController::Play(const std::string& trigger, std::optional<float> fade) {
    const auto& animation = Animation(trigger);
    if (!fade) fade = _settings.TransitionFade(_trigger, trigger);
    _view.Play(animation.Clip, fade.value_or(animation.Fade));
    _trigger = trigger;
}

void BossController::Reset() {
    // Comes first: a Fall still running would go on writing BossPosition and dispatch BossBeaten
    // after the restart.
    StopAllRoutines();
    _state = State::Idle;
    _isFalling = false;
    _view.SetRagdollEnabled(false);
    _view.SetFlightPose(0, 0);
    _view.Owner().SetActive(true);
    ArenaTransformData arena;
    if (_model.ActiveArenasData.empty()) LogWarning("no arena is listed: the boss stands at the origin");
    else arena = _model.LastArenaTransformData();
    _view.SetPosition(arena.Position + arena.Rotation * _settings.FightPosition.Value());
    // The boss faces against the arena's forward: an arena yaw of 30 gives him 210. _direction
    // below is that forward, so the kick sends him flying backwards.
    _view.SetRotation(qv::QuatToEuler(arena.Rotation).y + 180);
    Play("Idle", 0.0f);
    _direction = arena.Rotation * qv::kForward;
    _model.BossPosition = _view.Position();
}

void BossController::OnLoaded() {
    // OnClear goes by this flag, so the default materials are put back only after a level that
    // changed them.
    _wearsGymLook = _model.LevelType == LevelType::Gym;
    _view.SetMaterials(Tints(_wearsGymLook ? _settings.GymMaterials : _settings.DefaultMaterials));
    Reset();
}

void BossController::OnClear() {
    if (!_wearsGymLook) return;
    _wearsGymLook = false;
    _view.SetMaterials(Tints(_settings.DefaultMaterials));
}

void BossController::OnRevive() { Play("Idle"); }
void BossController::OnBattleFailed() { Play("Winning"); }

void BossController::OnFinalKick() {
    // A second kick during the flight or after the fall is ignored.
    if (_state != State::Idle) return;
    _state = State::Flying;
    Play("Flying");
}

void BossController::UpdateFixed() {
    if (_state != State::Flying) return;
    const float step = qv::World::Current().GetClock().FixedDelta();
    _view.MovePosition(_direction * (_settings.FlyingSpeed * step));
    // The model lifts off and leans back as it is kicked, so the flight reads as one from the camera behind.
    const float lift = _view.FlightLift() + (kFlightLift - _view.FlightLift()) * qv::Clamp01(12 * step);
    _view.SetFlightPose(lift, kFlightLean * lift / kFlightLift);
    _model.BossPosition = _view.Position();
}

void BossController::OnMultiplierReached(float multiplier) {
    // Once the fall has begun it runs to its end: a wall reached meanwhile neither restarts nor stops it.
    if (_isFalling || _state != State::Flying) return;
    // With a target of 3 and a farthest wall of 5, wall 2 is smashed and wall 3 starts the fall;
    // with a target of 6, wall 5 starts it through isLast.
    const bool isTarget = FloatCompareExtensions::GreaterOrEqual(multiplier, _multipliers.GetTargetMultiplier());
    // The farthest wall ends the flight too, so the boss never flies on past the row.
    const bool isLast = FloatCompareExtensions::GreaterOrEqual(multiplier, _multipliers.GetMaxMultiplier());
    if (!isTarget && !isLast) {
        StartRoutine(SmashThenFly(this));
        return;
    }
    // Ends any smash still playing. It has to precede StartRoutine, or it would stop the fall as
    // well.
    StopAllRoutines();
    _isFalling = true;
    StartRoutine(Fall(this, multiplier));
}

qv::Routine BossController::SmashThenFly(BossController* self) {
    const auto& smash = self->Animation("WallSmash");
    co_await self->_view.PlayToEnd(smash.Clip, smash.Fade);
    // The state may have changed while the smash played, so it is checked again before the flight
    // clip returns. PlayToEnd goes past Play, so _trigger isn't set to WallSmash here.
    if (self->_state == State::Flying && !self->_isFalling) self->Play("Flying");
}

qv::Routine BossController::Fall(BossController* self, float multiplier) {
    self->DispatchEvent(GameEvents::LastWallBroken);
    self->Play("WallSmash");
    // The state is still Flying during this delay, so UpdateFixed keeps carrying the boss onward
    // until Dead is set below.
    co_await qv::Seconds(self->_settings.FallingDelay);

    self->_state = State::Dead;
    self->_view.SetRagdollEnabled(true);
    self->DispatchEvent(GameEvents::BossFalling);
    co_await qv::NextTick();

    // The farthest wall gets the low impulse, any nearer one the high impulse.
    const bool atMaximum = FloatCompareExtensions::Equal(multiplier, self->_multipliers.GetMaxMultiplier());
    const float speed = atMaximum ? self->_settings.LowFallingImpulse : self->_settings.HighFallingImpulse;
    const ArenaTransformData arena = self->_model.ActiveArenasData.empty() ? ArenaTransformData{} : self->_model.LastArenaTransformData();
    qv::Vec3 normal = self->_settings.FallingImpulseNormal.Value();
    // A zero vector can't be normalized, so it is left as it is and gives no push. Otherwise only
    // the direction counts: (0, 3, 4) becomes (0, 0.6, 0.8), and the speed sets the strength.
    if (glm::length(normal) > 1e-6f) normal = glm::normalize(normal);
    self->_view.SetVelocity(arena.Rotation * normal * speed);

    // The point the cameras follow travels with the falling chest along the track.
    const qv::Vec3 start = self->_view.Position();
    const qv::Vec3 forward = arena.Rotation * qv::kForward;
    const double end = qv::Time::Now() + self->_settings.FallingDuration;
    while (qv::Time::Now() < end) {
        // The boss faces against the track, so a chest thrown ahead has a negative local z: -4
        // puts BossPosition 4 units along forward from the start. Height and sideways drift are
        // left out.
        const float a = self->_view.Owner().InverseTransformPoint(self->_view.ChestPosition()).z;
        self->_model.BossPosition = start - forward * a;
        co_await qv::NextTick();
    }
    // Reached only when the fall runs its full time; a Reset before that stops the routine and the
    // event isn't sent.
    self->DispatchEvent(GameEvents::BossBeaten);
}

}  // namespace Game
