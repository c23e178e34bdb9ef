/*
 * Fills a window of level points around the current one and pulses the current point each frame. A
 * load shows the bar and refills it; restarts and popup closings only show it again with the
 * points as they were. FillPoints leaves a handle to the current point's inner transform, which
 * Update then scales.
 */
#include "game/ui/hud/LevelsProgressController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

LevelsProgressController::LevelsProgressController(LevelsProgressView& view, GameModel& model,
                                                   const LevelsProgressSettings& settings, ILevelsService& levelsService)
    : _view(view), _model(model), _settings(settings), _levelsService(levelsService) {
    AddListener(LevelEvents::Loaded, {this, &LevelsProgressController::OnLoaded});
    AddListener(LevelEvents::Restart, {this, &LevelsProgressController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &LevelsProgressController::Show});
    AddListener(LevelEvents::Started, {this, &LevelsProgressController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &LevelsProgressController::Hide});
}

// The setting is compared with the model's number, which counts from 0: a setting of 3 first shows
// the bar on the level displayed as 4.
bool LevelsProgressController::IsAvailable() const {
    return _model.LevelNumber() >= _settings.AvailableFromLevel && _model.IsEnabledUI;
}

void LevelsProgressController::OnLoaded() {
    Show();
    if (IsAvailable()) FillPoints();
}

void LevelsProgressController::Show() { _view.SetVisibility(IsAvailable()); }

void LevelsProgressController::Hide() { _view.PlayHideAnimation(); }

void LevelsProgressController::FillPoints() {
    // The window puts the current level in the middle where it can. With 5 points, level 7 gives
    // indices 5 to 9, shown as 6 to 10; level 1 would start at -1, so it is clamped to 0 and the
    // current level takes the second point.
    const int level = _model.LevelNumber();
    // Never more points than the view holds: extra settings points would have nowhere to go.
    const int count = std::min(_settings.LevelsInBar, static_cast<int>(_view.PointsCount()));
    // At the top of the level numbers the bar stops short, so that every number it shows can be shown.
    const int first = std::clamp(level - _settings.LevelsInBar / 2, 0, std::numeric_limits<int>::max() - count);
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        LevelsProgressPointView& point = _view.GetPoint(i);
        const LevelType type = _levelsService.GetLevelType(index);
        const bool isCurrent = index == level;
        // Setting the sprite also resets the point's scale, so a point that was pulsing before the
        // refill does not stay enlarged. A sprite name missing from the library throws here.
        point.SetSprite(_view.Sprite(_settings.GetPointSprite(type, isCurrent)));
        // The current level counts as reached.
        point.SetPassedState(level >= index);
        point.SetBossTextEnabled(type == LevelType::Boss);
        // Zero hides the number, leaving special levels with their badge alone.
        point.SetNumber(type == LevelType::Regular ? index + 1 : 0);
        if (isCurrent) {
            _hasCurrentPoint = true;
            _currentPointTransform = point.InnerTransform();
        }
    }
}

void LevelsProgressController::Update(float) {
    // Nothing pulses until a first fill has found the current level.
    if (!_hasCurrentPoint) return;
    auto* point = _currentPointTransform.Get();
    if (!point) return;
    // Real time: the breathing keeps its pace in slow motion.
    const float a = _settings.PulseAmplitude;
    // The sine is shifted so the scale never drops below 1 for a positive amplitude: 0.05 swings
    // between 1 and 1.1.
    const float scale = 1 + a + a * std::sin(static_cast<float>(qv::Time::UnscaledNow()) * _settings.PulseSpeed);
    point->Owner().SetLocalScale(qv::Vec3(scale));
}

}  // namespace Game
