/*
 * Runs the duel as a tug of war over _progress: OnTap raises it at once, and Update drains it,
 * smooths the shown value and passes that to the view. Show and Anger run beside Update; the first
 * opens the beam and eases in the drain, the second raises the timeout flag. Win and Lose stop
 * both before they start Hide, so that order has to stay.
 */
#include "game/gameplay/bigboss/AttackEffectController.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TouchEvents.h"

namespace Game {

AttackEffectController::AttackEffectController(AttackEffectView& view, GameModel& model, AttackEffectSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    _progress = _visualProgress = _settings.StatProgressValue;
    AddListener(BigBossEvents::BattleMiddle, {this, &AttackEffectController::Start});
    AddListener(LevelEvents::Loaded, {this, &AttackEffectController::Reset});
    AddListener(LevelEvents::Restart, {this, &AttackEffectController::Reset});
    AddListener(LevelEvents::Revive, {this, &AttackEffectController::OnRevive});
    AddListener(TouchEvents::TouchBegan, Zelmo::Callback<>{this, &AttackEffectController::OnTap});
}

// Stopping the routines also ends a Hide in progress, whose last step would otherwise switch off
// the beam of a duel started since.
void AttackEffectController::Reset() {
    _isTimeout = false;
    _isAutoMode = false;
    _decreasePowerMultiplier = 0;
    _state = State::Disabled;
    _progress = _visualProgress = _settings.StatProgressValue;
    StopAllRoutines();
    _view.Owner().SetActive(false);
}

void AttackEffectController::Start() {
    _state = State::Showing;
    StartRoutine(Show(this));
    StartRoutine(Anger(this));
}

qv::Routine AttackEffectController::Show(AttackEffectController* self) {
    // The distance is set first because SetProgress scales the cones by it. The scale is 0 before
    // the object is switched on, so the beam grows from nothing.
    self->PlaceBeam();
    self->_view.SetProgress(self->_progress);
    self->_view.SetScale(0);
    self->_view.Owner().SetActive(true);
    AttackEffectView* view = &self->_view;
    co_await Zelmo::Tweener::Tween(self->_settings.ShowDuration, Zelmo::Easing::QuadOut, [view](float s) { view->SetScale(s); });
    self->_state = State::Battle;
    self->DispatchEvent(BigBossEvents::AttackStarted);
    co_await Zelmo::Tweener::Tween(self->_settings.ShowDuration, Zelmo::Easing::QuadOut,
                                   [self](float factor) { self->_decreasePowerMultiplier = factor; });
}

qv::Routine AttackEffectController::Anger(AttackEffectController* self) {
    // Taps count from the duel's first frame, while the drain is still easing in.
    self->_state = State::Battle;
    co_await qv::Seconds(self->_settings.BossAngryTimeout);
    self->_isTimeout = true;
}

qv::Routine AttackEffectController::Hide(AttackEffectController* self) {
    AttackEffectView* view = &self->_view;
    co_await Zelmo::Tweener::Tween(self->_settings.HideDuration, Zelmo::Easing::QuadOut, [view](float r) { view->SetScale(1 - r); });
    co_await qv::Seconds(self->_settings.HideDelay);
    self->_view.Owner().SetActive(false);
}

void AttackEffectController::OnTap() {
    // In auto mode Update alone moves the progress, so taps are dropped.
    if (_isAutoMode || _state != State::Battle) return;
    _progress += _settings.PowerIncreaseStep;
    if (_progress < 0) _progress = 0;
    const bool won = _progress >= 1;
    // The clamp comes before PowerCharge, so a listener reads 1 and not 1.05 after a step of 0.1
    // from 0.95. PowerCharge also goes out before BattleWin.
    if (won) _progress = 1;
    DispatchEvent(BigBossEvents::PowerCharge);
    if (won) Win();
}

void AttackEffectController::Update(float deltaTime) {
    if (_state != State::Showing && _state != State::Battle) return;
    if (_isAutoMode) {
        // No drain applies here: at a step of 0.5 a second, a duel starting from 0.3 is won after
        // 1.4 seconds.
        _progress = qv::Clamp01(_progress + _settings.PowerAutoIncreaseStep * deltaTime);
        _visualProgress = _progress;
        if (_progress >= 1) Win();
    } else {
        // Show's second tween writes the same multiplier while it runs, so this growth adds up
        // once that tween has ended. At a speed of 0.5, two seconds take it from 1 to 2.
        if (_isTimeout) _decreasePowerMultiplier += _settings.BossAngrySpeed * deltaTime;
        const MonsterSize size = _model.IsAggressiveEnemies ? MonsterSize::Small : _model.CompanionSize;
        _progress -= _settings.GetDecreaseSpeed(size) * deltaTime * _decreasePowerMultiplier;
        if (_progress > 1) _progress = 1;
        const bool lost = _progress <= 0;
        if (lost) _progress = 0;
        // Rises are eased: with a gap of 0.2, a lerp speed of 10 and a frame of 0.02 s, the shown
        // value moves 0.04. Clamp01 keeps a long frame from overshooting.
        if (_progress > _visualProgress)
            _visualProgress += (_progress - _visualProgress) * qv::Clamp01(_settings.PowerLerpSpeed * deltaTime);
        else
            _visualProgress = _progress;  // a drop shows at once
        if (lost) Lose();
    }
    _view.SetProgress(_visualProgress);
    _view.Animate(_settings, _model.CameraPosition);
    PlaceBeam();
}

void AttackEffectController::PlaceBeam() {
    // With no companion view the beam keeps its last pose and distance.
    if (_model.GoodMonsters.empty() || !_model.GoodMonsters.front() || !_model.GoodMonsters.front()->View) return;
    const qv::Vec3 from = _model.GoodMonsters.front()->ShotPosition();
    const qv::Vec3 to = _model.BossPosition;
    qv::GameObject& beam = _view.Owner();
    beam.SetPosition(from);
    // Two points that coincide give no direction to look in, so the rotation is left as it was.
    if (glm::length(to - from) > 1e-4f) beam.LookAt(to);
    _view.SetDistance(glm::length(to - from));
}

void AttackEffectController::Win() {
    // Leaving Battle first makes Update and OnTap return early, so the outcome is sent once. Lose
    // follows the same order.
    _state = State::Disabled;
    StopAllRoutines();
    StartRoutine(Hide(this));
    _view.PlayRightExplosion();
    DispatchEvent(BigBossEvents::BattleWin);
}

void AttackEffectController::Lose() {
    _state = State::Disabled;
    StopAllRoutines();
    StartRoutine(Hide(this));
    _view.PlayLeftExplosion();
    DispatchEvent(BigBossEvents::BattleFailed);
}

void AttackEffectController::OnRevive() {
    // A revive after a track death leaves the duel alone: only a lost duel turns the state back to Battle.
    if (_model.LevelState != LevelState::Battle) return;
    Reset();
    DelayedCall(_settings.ReviveDelay, [this] { Start(); });
    // Reset clears this flag, so it is set afterwards; Start leaves it alone and the delayed duel
    // still finds it on.
    _isAutoMode = true;
}

}  // namespace Game
