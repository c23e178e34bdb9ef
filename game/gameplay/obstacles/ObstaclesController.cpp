/*
 * Measures each obstacle's road distance when a level loads, then turns its gap to the hero into a
 * phase every update. A restart reuses the measured distances.
 */
#include "game/gameplay/obstacles/ObstaclesController.h"

#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Game {

ObstaclesController::ObstaclesController(Zelmo::ViewList<ObstacleView>& obstacles, GameModel& model,
                                         const ObstaclesSettings& settings, RoadService& road)
    : _obstacles(obstacles), _model(model), _settings(settings), _road(road) {
    AddListener(LevelEvents::Loaded, {this, &ObstaclesController::OnLevelLoaded});
    AddListener(LevelEvents::Restart, {this, &ObstaclesController::UpdatePositions});
}

float ObstaclesController::Phase(float ahead, float step) {
    // A zero, negative or NaN step yields phase 0, avoiding a division by zero.
    if (!(step > 0)) return 0;
    // With step 10, an obstacle 25 ahead gets 0.5 and one 3 behind gets -0.3.
    const float phase = qv::Clamp01(std::fmod(std::fabs(ahead), step) / step);
    return ahead > 0 ? phase : -phase;
}

void ObstaclesController::OnLevelLoaded() {
    _distances.clear();
    // A null entry still stores 0, so both lists keep matching indices.
    for (ObstacleView* obstacle : _obstacles) _distances.push_back(obstacle ? _road.GetDistance(obstacle->Owner().Position()) : 0);
    UpdatePositions();
}

void ObstaclesController::Update(float deltaTime) { UpdatePositions(); }

void ObstaclesController::UpdatePositions() {
    const float hero = _model.HeroDistance;
    // The view list may differ in length from the last measurement; the shorter one bounds the
    // loop.
    const size_t count = std::min(_obstacles.size(), _distances.size());
    for (size_t i = 0; i < count; ++i) {
        ObstacleView* obstacle = _obstacles[i];
        if (!obstacle) continue;
        obstacle->UpdatePosition(Phase(_distances[i] - hero, _settings.GetObstacleStep(obstacle->Type())));
    }
}

}  // namespace Game
