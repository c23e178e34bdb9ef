#pragma once
// Templates of the pick-ups on the track and of the items the hero throws. Each builds one copy under
// `parent` (or at the top of `scene`) and returns its view; the object factory and the throwing pool copy them.
//
//     Zelmo::Template<GemView> gems{"Gem", BuildGemTemplate};
//     GemView& gem = gems.Build(scene, &gemsLayer);
//
// A copy: the view and its pick-up trigger on the root (active, unit scale), the visible part under it
// ("Visual", which hovers and shrinks), and a sparkle played on collection. Thrown items also carry a short
// glowing trail; a thrown egg is tagged "Ball", which waiting monsters answer.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/collectables/CollectableKinds.h"

namespace Game {

BallView& BuildEggTemplate(qv::Scene& scene, qv::GameObject* parent);
/// The catching ball of the alternate-creatures mode.
BallView& BuildSnarecapTemplate(qv::Scene& scene, qv::GameObject* parent);
EnergyView& BuildEnergyTemplate(qv::Scene& scene, qv::GameObject* parent);
KeyView& BuildKeyTemplate(qv::Scene& scene, qv::GameObject* parent);
GemView& BuildGemTemplate(qv::Scene& scene, qv::GameObject* parent);
UpgraderView& BuildUpgraderTemplate(qv::Scene& scene, qv::GameObject* parent);
DowngraderView& BuildDowngraderTemplate(qv::Scene& scene, qv::GameObject* parent);
HealSphereView& BuildHealSphereTemplate(qv::Scene& scene, qv::GameObject* parent);

/// Thrown items: the views the throwing pools copy, by the collectable they are.
ThrowableView& BuildThrownEggTemplate(qv::Scene& scene, qv::GameObject* parent);
ThrowableView& BuildThrownSnarecapTemplate(qv::Scene& scene, qv::GameObject* parent);
ThrowableView& BuildThrownEnergyTemplate(qv::Scene& scene, qv::GameObject* parent);
ThrowableView& BuildThrownKeyTemplate(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
