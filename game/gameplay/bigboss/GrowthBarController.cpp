/*
 * Turns pickups and obstacle hits into a step count, and the count into an aimed progress sent on
 * as MonsterEvents::Growth. The event handlers change _size and pass through PushSize, while a
 * fill-up or an evolve press sets the progress directly and derives the count from it. Update
 * alone moves the shown progress toward the aimed one, so listeners get the new value at once and
 * the bar catches up over later frames. The bar's length must be counted on load before steps can
 * be turned into fractions.
 */
#include "game/gameplay/bigboss/GrowthBarController.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

#include <cmath>

namespace Game {

GrowthBarController::GrowthBarController(const Zelmo::ViewList<UpgraderView>& upgraders, GameModel& model, GrowthBarView& view,
                                         MonsterGrowthSettings& settings)
    : _upgraders(upgraders), _model(model), _view(view), _settings(settings) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::Restart, {this, &GrowthBarController::Reset});
    AddListener(LevelEvents::Loaded, {this, &GrowthBarController::OnLevelLoaded});
    AddListener(LevelEvents::Started, {this, &GrowthBarController::OnLevelStarted});
    AddListener(LevelEvents::Revive, {this, &GrowthBarController::FillUp});
    AddListener(GameEvents::FastFighting, {this, &GrowthBarController::FillUp});
    AddListener(GameEvents::EvolveButtonPressed, {this, &GrowthBarController::OnEvolvePressed});
    AddListener(BigBossEvents::BattleStarted, {this, &GrowthBarController::OnBattleStarted});
    AddListener(CollectablesEvents::Received, Zelmo::Callback<CollectableType>{this, &GrowthBarController::OnReceived});
    AddListener(MonsterEvents::ApplyDamage, {this, &GrowthBarController::OnObstacleHit});
}

void GrowthBarController::OnDisabled() {
    _view.HideImmediately();
    _view.Owner().SetActive(false);
}

void GrowthBarController::OnLevelLoaded() {
    // The length stays as counted here until the next load: a restart calls Reset alone and keeps
    // it.
    _maximumSize = static_cast<int>(_upgraders.size());
    Reset();
}

void GrowthBarController::Reset() {
    // Both values are set together so that Update has nothing left to ease. No Growth is sent from
    // here; MonsterGrowthController resets itself on the same two events.
    _currentProgress = _targetProgress = 0;
    _size = 0;
    _view.SetProgress(0);
    _view.HideImmediately();
}

void GrowthBarController::OnLevelStarted() {
    if (_model.IsEnabledUI)
        _view.PlayShowAnimation();
    else
        _view.HideImmediately();
}

void GrowthBarController::OnReceived(CollectableType type) {
    if (type == CollectableType::Upgrader)
        ++_size;
    else if (type == CollectableType::Downgrader)
        _size = _size > 0 ? _size - 1 : 0;
    else
        return;
    PushSize();
}

void GrowthBarController::OnObstacleHit() {
    // The cast drops the fraction: 0.15 of 12 steps is 1.8, so a hit costs 1. From 5 steps that
    // leaves 4, and from 1 step it leaves 0, which becomes -1 and is sent as -1/12. A share that
    // truncates to 0 costs nothing, except on an empty bar, where the hit still gives -1.
    const int damage = static_cast<int>(_settings.ObstacleDamagePercent * static_cast<float>(_maximumSize));
    _size -= damage;
    // A hit that empties the bar kills: exactly empty is pushed below zero.
    if (_size == 0) _size = -1;
    PushSize();
}

void GrowthBarController::PushSize() {
    const float before = _targetProgress;    // A level without upgraders has nothing to grow toward: the bar reads full, or negative once hit to death.
    if (_maximumSize > 0)
        _targetProgress = static_cast<float>(_size) / static_cast<float>(_maximumSize);
    else
        _targetProgress = _size < 0 ? -1.0f : 1.0f;
    if (_targetProgress > before) _view.PlayRise();
    // Sent even when the value has not moved, as after a downgrader on an empty bar.
    DispatchEvent(MonsterEvents::Growth, _targetProgress);
}

// Jumps instead of easing, since both progress values become 1. The count is filled too, so that
// the next hit or downgrader subtracts from a full bar.
void GrowthBarController::FillUp() {
    _currentProgress = _targetProgress = 1;
    _size = _maximumSize;
    _view.SetProgress(1);
    DispatchEvent(MonsterEvents::Growth, 1.0f);
}

void GrowthBarController::OnEvolvePressed() {
    if (_model.GoodMonsters.empty() || !_model.GoodMonsters.front()) return;
    _targetProgress = _settings.GetBarProgress(_model.GoodMonsters.front()->Size());
    // Brings the count in line with the new progress, so that later pickups go on from there. With
    // a range start of 0.4 and 12 upgraders, 4.8 rounds to 5 and the next upgrader sends 6/12,
    // while this press itself sends the unrounded 0.4.
    _size = static_cast<int>(std::nearbyint(_targetProgress * static_cast<float>(_maximumSize)));
    DispatchEvent(MonsterEvents::Growth, _targetProgress);
}

void GrowthBarController::OnBattleStarted() { _view.PlayHideAnimation(); }

void GrowthBarController::Update(float deltaTime) {
    if (_currentProgress == _targetProgress) return;
    const float t = qv::Clamp01(_settings.GrowthLerpSpeed * deltaTime);
    // Smoothstep of the frame's share: t = 0.1 gives 0.01 x 2.8 = 0.028 of the remaining gap, and
    // t = 1 closes it in one frame.
    const float s = t * t * (3 - 2 * t);
    _currentProgress += (_targetProgress - _currentProgress) * s;
    // Each step covers only part of the gap, so the last bit is snapped; the equality test above
    // can then end the work.
    if (std::fabs(_targetProgress - _currentProgress) < 1e-4f) _currentProgress = _targetProgress;
    // The aimed value may be negative after a deadly hit, but the view takes a fill of 0..1.
    _view.SetProgress(qv::Clamp01(_currentProgress));
}

}  // namespace Game
