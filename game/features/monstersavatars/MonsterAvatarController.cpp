/*
 * Handles a health change in two stages: OnHealthChanged stores the new share of full health and
 * starts the portrait's effects, then Update walks the bar towards that share. The constructor
 * draws a full, coloured avatar to match the initial 1 in both health fields.
 */
#include "game/features/monstersavatars/MonsterAvatarController.h"

#include "framework/animation/Tweener.h"
#include "framework/extensions/VectorExtensions.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

MonsterAvatarController::MonsterAvatarController(const std::shared_ptr<MonsterModel>& model, const qv::ui::Sprite& sprite,
                                                 MonsterAvatarView& view, MonstersAvatarsSettings& settings,
                                                 HealthBarsSettings& healthBars)
    : _settings(settings), _modelHolder(model), _model(*model), _view(view), _gradient(healthBars.Gradient) {
    _view.SetHealthValue(1, _gradient.Evaluate(1));
    _view.SetAvatarSprite(sprite);
    _view.SetGrayscaleValue(0);
    _view.PlayShowAnimation();
    _model.HealthChanged.AddListener({this, &MonsterAvatarController::OnHealthChanged});
    AddListener(LevelEvents::Revive, {this, &MonsterAvatarController::OnRevive});
}

// The model can outlive this controller, so its signal must not keep a listener that points here.
void MonsterAvatarController::OnDispose() { _model.HealthChanged.RemoveListener({this, &MonsterAvatarController::OnHealthChanged}); }

void MonsterAvatarController::OnHealthChanged(float health) {
    // 30 of 120 gives 0.25; a total of 0 gives an empty bar instead of a division by zero.
    _targetHealth = _model.TotalHealth > 0 ? health / _model.TotalHealth : 0.0f;
    // Compared with the bar as shown, not with the previous target: if the bar is at 0.8 on its
    // way to 0.3, a heal to 0.5 does not pop the portrait. The flag also drops further pops until
    // the running one has ended.
    if (_targetHealth > _currentHealth && !_isTweenPlaying) {
        _isTweenPlaying = true;
        StartRoutine(_view.FeedbackRoutine([this] { _isTweenPlaying = false; }));
    }
    if (health <= 0) StartGrayscale(0, 1);
}

void MonsterAvatarController::OnRevive() { StartGrayscale(1, 0); }

void MonsterAvatarController::StartGrayscale(float from, float to) {
    // One fade at a time: a revive during the fade to grey turns it back from where it is.
    if (_grayscale) StopRoutine(_grayscale);
    _grayscale = StartRoutine(Grayscale(this, from, to));
}

qv::Routine MonsterAvatarController::Grayscale(MonsterAvatarController* self, float from, float to) {
    co_await Zelmo::Tweener::Tween(self->_settings.GreyscaleTransitionDuration,
                                   [self, from, to](float t) { self->_view.SetGrayscaleValue(from + (to - from) * t); });
    self->_grayscale.reset();
}

void MonsterAvatarController::Update(float) {
    if (Zelmo::VectorExtensions::Approximately(_currentHealth, _targetHealth)) return;
    const float step = _settings.HealthChangeSpeed;
    // The min and max stop the bar exactly on the target: with a step of 0.02, going from 1 to
    // 0.95 shows 0.98, 0.96, 0.95.
    _currentHealth = _targetHealth > _currentHealth ? std::min(_targetHealth, _currentHealth + step)
                                                    : std::max(_targetHealth, _currentHealth - step);
    _view.SetHealthValue(_currentHealth, _gradient.Evaluate(_currentHealth));
}

}  // namespace Game
