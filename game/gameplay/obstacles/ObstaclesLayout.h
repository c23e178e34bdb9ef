#pragma once
// Templates of the obstacles and spike strips: each builds one under `parent` (or at the top of `scene`).
//
//     Zelmo::Template<ObstacleAxeView> axes{"ObstacleAxe", BuildObstacleAxeTemplate};
//
// The moving part is the baked model's node of its own (the axe's and hammer's Head, the rotators' Arms, the
// saw's Blade, the columns' Column); it carries the trigger volumes tagged "Obstacle" that hurt the hero and
// the squad, so the volumes swing and turn with it.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/obstacles/ObstacleKinds.h"

namespace Game {

ObstacleAxeView& BuildObstacleAxeTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleColumnView& BuildObstacleColumnTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleHammerView& BuildObstacleHammerTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleRailColumnView& BuildObstacleRailColumnTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleRotatorView& BuildObstacleRotatorTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleRotatorDoubleView& BuildObstacleRotatorDoubleTemplate(qv::Scene& scene, qv::GameObject* parent);
ObstacleSawView& BuildObstacleSawTemplate(qv::Scene& scene, qv::GameObject* parent);
SpikesSmallView& BuildSpikesSmallTemplate(qv::Scene& scene, qv::GameObject* parent);
SpikesMediumView& BuildSpikesMediumTemplate(qv::Scene& scene, qv::GameObject* parent);
SpikesLargeView& BuildSpikesLargeTemplate(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
