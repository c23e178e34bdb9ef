#pragma once
// Poses every moving obstacle of the level from the hero's progress along the road, so that an obstacle's
// swing, slide or turn depends on how far the hero is from it, not on the clock: the same at every pass.
//
// The phase of an obstacle at road distance d with the hero at h runs 0 -> 1 over every Step units of d - h
// and repeats; it is negative when the obstacle is at or behind the hero. Distances are measured once a load.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/ObstaclesSettings.h"
#include "game/gameplay/obstacles/ObstacleView.h"

#include <vector>

namespace Game {

class ObstaclesController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    ObstaclesController(Zelmo::ViewList<ObstacleView>& obstacles, GameModel& model, const ObstaclesSettings& settings,
                        RoadService& road);

    void Update(float deltaTime) override;
    /// The signed phase of an obstacle `d - h` units ahead of the hero, for a cycle of `step` units.
    static float Phase(float ahead, float step);

private:
    void OnLevelLoaded();
    void UpdatePositions();

    Zelmo::ViewList<ObstacleView>& _obstacles;
    GameModel& _model;
    const ObstaclesSettings& _settings;
    RoadService& _road;
    std::vector<float> _distances;
};

}  // namespace Game
