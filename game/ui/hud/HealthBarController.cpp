/*
 * Runs one monster's health bar from battle events and a per-frame update. Events lead to an
 * instant reset, a show for monsters that take part, or a fade-out. While `_isActive` is set,
 * Update places the bar and drains `_currentValue` towards the model's health. The bar sits behind
 * a handle, which each path checks before touching it.
 */
#include "game/ui/hud/HealthBarController.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

HealthBarController::HealthBarController(IMonsterView& monster, MonsterModel& model, CanvasView& canvasView,
                                         const HealthBarsSettings& settings, CanvasUtil& canvasUtil, GameModel& gameModel)
    : _settings(settings), _canvasUtil(canvasUtil), _gameModel(gameModel), _monster(monster), _model(model) {
    // Without a health bars layer the bar hangs directly under the canvas's own object.
    qv::GameObject* layer = canvasView.HealthBarsLayer() ? &canvasView.HealthBarsLayer()->Owner() : &canvasView.Owner();
    Zelmo::Template<HealthBarView> bar = settings.Template;
    // Settings without a template fall back to the bar built in code.
    if (!bar) bar = {"HealthBar", &BuildHealthBarView};
    HealthBarView& view = bar.Build(layer->GetScene(), layer);
    _healthBar = &view;
    view.SetWidth(monster.HasBossHealthBar() ? settings.BossWidth : settings.DefaultWidth);
    view.Owner().SetActive(false);

    AddListener(LevelEvents::Restart, {this, &HealthBarController::Reset});
    AddListener(LevelEvents::Loaded, {this, &HealthBarController::Reset});
    AddListener(BattleEvents::Started, {this, &HealthBarController::Show});
    AddListener(BigBossEvents::BattleStarted, {this, &HealthBarController::Show});
    // The list holds addresses because an initializer list copies its elements, and the listeners
    // must attach to the events themselves.
    for (const auto* event : {&BattleEvents::Failed, &BattleEvents::Win, &BattleEvents::GymArenaWin, &BigBossEvents::BattleMiddle})
        AddListener(*event, {this, &HealthBarController::Hide});
}

HealthBarController::~HealthBarController() = default;

void HealthBarController::OnDispose() {
    if (HealthBarView* bar = _healthBar.Get()) bar->Owner().Destroy();
}

// Stopping the routines matters as much as hiding: a fade still running would go on writing alpha
// to the bar.
void HealthBarController::Reset() {
    _isActive = false;
    if (HealthBarView* bar = _healthBar.Get()) bar->Owner().SetActive(false);
    StopAllRoutines();
}

// Membership is decided by the model's address, so two monsters with equal stats are never
// confused; empty list entries are skipped.
bool HealthBarController::IsFighting() const {
    auto holds = [this](const std::vector<std::shared_ptr<MonsterData>>& list) {
        return std::any_of(list.begin(), list.end(), [this](const auto& data) { return data && data->Model.get() == &_model; });
    };
    // The big boss of a boss level fights alone, in no team list.
    if (_monster.HasBossHealthBar() && _gameModel.IsBossLevel()) return true;
    return holds(_gameModel.BattleBadMonsters) || holds(_gameModel.SquadMonsters);
}

void HealthBarController::Show() {
    HealthBarView* bar = _healthBar.Get();
    if (!bar || !_model.IsActive() || !IsFighting()) return;
    _isActive = true;
    _currentValue = 1;
    // The head's height is sampled once per show; Update adds it to the root's position, so later
    // head movement does not shake the bar.
    _offsetY = _monster.HeadPosition().y;
    bar->SetValue(1, _settings.Gradient.Evaluate(1));
    StartRoutine(FadeIn(this));
}

// Clearing the flag first freezes the bar's place and fill while it fades.
void HealthBarController::Hide() {
    _isActive = false;
    StartRoutine(FadeOut(this));
}

qv::Routine HealthBarController::FadeIn(HealthBarController* self) {
    // Activated before the tween, since an inactive bar would not be seen fading in. The tween's
    // callback fetches the bar anew each time because it may be destroyed between frames.
    if (HealthBarView* bar = self->_healthBar.Get()) bar->Owner().SetActive(true);
    co_await Zelmo::Tweener::Tween(self->_settings.ShowTime, [self](float ratio) {
        if (HealthBarView* bar = self->_healthBar.Get()) bar->SetAlpha(ratio);
    });
}

qv::Routine HealthBarController::FadeOut(HealthBarController* self) {
    co_await Zelmo::Tweener::Tween(self->_settings.ShowTime, [self](float ratio) {
        if (HealthBarView* bar = self->_healthBar.Get()) bar->SetAlpha(1 - ratio);
    });
    if (HealthBarView* bar = self->_healthBar.Get()) bar->Owner().SetActive(false);
}

void HealthBarController::Update(float) {
    HealthBarView* bar = _healthBar.Get();
    if (!_isActive || !bar) return;
    const float offset = _monster.HasBossHealthBar() ? _settings.BossOffsetY : _settings.OffsetY;
    const qv::Vec3 point = _monster.RootPosition() + qv::Vec3(0, offset + _offsetY, 0);
    if (auto* rect = bar->RectTransform()) rect->SetAnchoredPosition(_canvasUtil.WorldToCanvasPosition(point));

    // A total of zero counts as empty, which avoids the division and lets the bar drain.
    const float target = _model.TotalHealth > 0 ? _model.Health() / _model.TotalHealth : 0;
    // With a value of 1, a target of 0.5 and a speed of 0.1, the next frames give 0.95, then
    // 0.905. The clamp keeps a speed above 1 from overshooting the target.
    if (_currentValue > target) {
        // A fixed fraction of the gap a frame, whatever the frame's length.
        _currentValue += (target - _currentValue) * std::clamp(_settings.LerpSpeed, 0.0f, 1.0f);
        bar->SetValue(_currentValue, _settings.Gradient.Evaluate(_currentValue));
    }
    // The shrinking steps only approach zero, so a threshold ends the drain: from 1 towards 0 at
    // speed 0.1 it takes 44 frames. Clearing the flag makes this branch run once per show.
    if (_currentValue < MinValue) {
        _isActive = false;
        bar->SetValue(0, _settings.Gradient.Evaluate(0));
        StartRoutine(FadeOut(this));
    }
}

}  // namespace Game
