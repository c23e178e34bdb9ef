#pragma once
// Builds the hero's scene object: a kinematic body with one trigger capsule tagged "Hero", and the upgrade
// burst. The characters feature adds the worn body as a child later.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/hero/HeroView.h"

namespace Game {

/// Makes "Hero" under `parent` (the scene's top level when null) at the origin, active.
HeroView& BuildHeroView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
