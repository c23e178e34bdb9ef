#pragma once
// Templates of the gates: each builds one gate under `parent` (or at the top of `scene`) and returns its view.
//
//     Zelmo::Template<MonsterGateView> gates{"MonsterGate", BuildMonsterGateTemplate};
//
// A gate faces +z, the way the hero runs, its arch standing on y = 0 at the origin. The charge zone (the
// trigger volume of the chargeable kinds and the coloured strip that shows it on the road) runs
// kChargeZoneLength units before the arch, so a hero running at full speed spends more than a whole charge
// inside it. Counters stand above the arch; throws fly to a point at a waiting monster's body height.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"

namespace Game {

/// World units of track before a chargeable gate in which the hero throws. At 9 units a second that is over
/// a second of running; shorter than the throwing's charge time leaves gates half charged.
inline constexpr float kChargeZoneLength = 11.0f;

MonsterGateView& BuildMonsterGateTemplate(qv::Scene& scene, qv::GameObject* parent);
EvoGateView& BuildEvoGateTemplate(qv::Scene& scene, qv::GameObject* parent);
ChestGateView& BuildChestGateTemplate(qv::Scene& scene, qv::GameObject* parent);
HealGateView& BuildHealGateTemplate(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
