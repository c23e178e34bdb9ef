#pragma once
// Builds the game camera and its sixteen framings of the pointer, tuned for a portrait phone screen: the
// hero and the gates ahead while running, both teams in battle, the boss's flight through the walls.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/cameras/CameraView.h"

namespace Game {

/// Makes "Cameras" under `parent` (the scene's top level when null): the pointer at the origin, the main
/// camera and one virtual camera for each GameCameraType, the Idle one leading.
CameraView& BuildCameraView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
