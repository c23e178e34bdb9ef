/*
 * Applies each growth value to the companion: a negative one kills it, others may change its size
 * by one step and then set its scale and flash. OnGrowth decides and sets the target, Update eases
 * the current scale toward it, and two routines time the cooldown and the flash. The cooldown flag
 * links them: while it is set, scale changes land at once and no flash starts. A load must pick
 * the companion before any growth value arrives, since without one the value is dropped with a
 * warning.
 */
#include "game/gameplay/bigboss/MonsterGrowthController.h"

#include "engine/core/Log.h"
#include "engine/render/MaterialProperties.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <cmath>

namespace Game {

MonsterGrowthController::MonsterGrowthController(GameModel& model, MonsterGrowthSettings& settings)
    : _model(model), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &MonsterGrowthController::Reset});
    AddListener(LevelEvents::Loaded, {this, &MonsterGrowthController::OnLevelLoaded});
    AddListener(MonsterEvents::Growth, Zelmo::Callback<float>{this, &MonsterGrowthController::OnGrowth});
    AddListener(BigBossEvents::BattleFailed, {this, &MonsterGrowthController::OnBattleFailed});
    AddListener(LevelEvents::Revive, {this, &MonsterGrowthController::OnRevive});
}

void MonsterGrowthController::OnLevelLoaded() {
    // Chosen before Reset, which puts the scale of this companion's view back to 1. An empty list
    // leaves null, which the other methods check for.
    _monsterData = _model.GoodMonsters.empty() ? nullptr : _model.GoodMonsters.front();
    Reset();
}

void MonsterGrowthController::Reset() {
    StopAllRoutines();
    // Cleared by hand because the routine that would clear it has just been stopped; left set, it
    // would suppress every later flash and easing.
    _isEffectCooldown = false;
    _isRevived = false;
    _targetScale = _currentScale = 1;
    _prevValue = 0;
    _model.CompanionSize = MonsterSize::Small;
    if (_monsterData && _monsterData->View) ViewOf(*_monsterData).SetScale(1);
}

void MonsterGrowthController::OnGrowth(float value) {
    if (!_monsterData) {
        qv::Log::Warning("There is no MonsterData");
        return;
    }
    if (value < 0) {
        // The state is set before the events so that their listeners already find the companion
        // dead. The early return keeps _prevValue at the last value that was not negative.
        _monsterData->Model->State = MonsterState::DeadOnTrack;
        DispatchEvent(MonsterEvents::Dying, _monsterData);
        DispatchEvent(MonsterEvents::CompanionDying);
        return;
    }
    const MonsterSize size = _monsterData->Size();
    if (_settings.IsUpgradeAvailable(size, value)) {
        DispatchEvent(MonsterEvents::Upgrade);
        StartRoutine(EffectCooldown(this));
    } else if (_settings.IsDowngradeAvailable(size, value)) {
        DispatchEvent(MonsterEvents::Downgrade);
        StartRoutine(EffectCooldown(this));
    }
    // Read again because listeners of Upgrade or Downgrade may have changed the size during the
    // dispatch. The scale must come from the new size's range, not from the one tested above.
    const MonsterSize now = _monsterData->Size();
    _model.CompanionSize = now;
    _targetScale = _settings.GetMonsterScale(now, value);
    if (_isEffectCooldown) {
        _currentScale = _targetScale;
        ApplyScale();
    } else {
        // The colour is only written to the property block here; Highlight applies the block as it
        // runs the flash.
        const qv::Vec4 color = ParseColor(value > _prevValue ? _settings.UpgradeColor : _settings.DowngradeColor);
        if (_monsterData->View) ViewOf(*_monsterData).GetPropertyBlock().SetColor(qv::MaterialProperty::kHighlightColor, color);
        // One flash at a time: a new change restarts it (the cooldown is over, or there would be no flash).
        StopAllRoutines();
        StartRoutine(Highlight(this));
    }
    _prevValue = value;
}

qv::Routine MonsterGrowthController::EffectCooldown(MonsterGrowthController* self) {
    self->_isEffectCooldown = true;
    co_await qv::Seconds(self->_settings.EffectCooldown);
    self->_isEffectCooldown = false;
}

qv::Routine MonsterGrowthController::Highlight(MonsterGrowthController* self) {
    // The routine keeps its own share of the data, so the tween stays valid if the controller
    // drops or replaces its companion. The view can still go away on its own, hence the check at
    // each step.
    std::shared_ptr<MonsterData> monster = self->_monsterData;
    if (!monster || !monster->View) co_return;
    const float peak = self->_settings.EffectValue;
    co_await Zelmo::Tweener::TweenValue(1, 0, self->_settings.EffectDuration, [monster, peak](float value) {
        if (!monster->View) return;
        MonsterView& view = ViewOf(*monster);
        // Fades from the peak to nothing: with a peak of 0.8, a tween value of 0.5 writes 0.4.
        view.GetPropertyBlock().SetFloat(qv::MaterialProperty::kHighlight, peak * value);
        view.ApplyPropertyBlock();
    });
}

void MonsterGrowthController::ApplyScale() {
    if (_monsterData && _monsterData->View) ViewOf(*_monsterData).SetScale(_currentScale);
}

void MonsterGrowthController::TakeRevivedSize() {
    // Cleared before the checks, so each revive gets a single attempt, even when the companion is
    // missing or inactive.
    _isRevived = false;
    if (!_monsterData || !_monsterData->Model || !_monsterData->IsActive()) return;
    const MonsterSize size = _monsterData->Size();
    if (size == _model.CompanionSize) return;
    _model.CompanionSize = size;
    // Target and current are set together, so the revived companion appears at its scale without
    // easing. The bar's fill-up sends 1 on a revive, which makes _prevValue 1 here once that value
    // has been taken.
    _targetScale = _currentScale = _settings.GetMonsterScale(size, _prevValue);
    ApplyScale();
}

void MonsterGrowthController::Update(float deltaTime) {
    // Must come before the equality test: the scales are often equal when a revive arrives, and
    // the early return would then leave the size untaken.
    if (_isRevived) TakeRevivedSize();
    if (_currentScale == _targetScale) return;
    const float t = qv::Clamp01(_settings.GrowthLerpSpeed * deltaTime);
    // The same smoothstep easing as the bar's: at t = 0.2 the step is 0.04 x 2.6 = 0.104 of the
    // gap, so a scale going from 1 to 1.5 reaches 1.052.
    const float s = t * t * (3 - 2 * t);
    _currentScale += (_targetScale - _currentScale) * s;
    if (std::fabs(_targetScale - _currentScale) < 1e-4f) _currentScale = _targetScale;
    ApplyScale();
}

void MonsterGrowthController::OnBattleFailed() {
    if (!_monsterData) return;
    // Marks a death in the duel apart from one on the track. CompanionDying is not sent here,
    // unlike in OnGrowth.
    _monsterData->Model->State = MonsterState::DeadOnBattle;
    DispatchEvent(MonsterEvents::Dying, _monsterData);
}

}  // namespace Game
