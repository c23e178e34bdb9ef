#pragma once
// Builders of the boss level's views: the big boss's holder and the duel's beam in the world, the growth
// bar and the boss's caption on the heads-up canvas.
//
//     BigBossView& boss = BuildBigBossView(scene, &root);
//     AttackEffectView& beam = BuildAttackEffectView(scene, &root);
//     GrowthBarView& bar = BuildGrowthBarView(headsUpCanvas);
//     BigBossTextView& caption = BuildBigBossTextView(headsUpCanvas);
//
// Every one starts inactive, as its controller expects. The beam's parts are unlit glowing meshes: a blue
// half for the companion, a red one for the boss, a white-hot knot where they meet.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/bigboss/AttackEffectView.h"
#include "game/gameplay/bigboss/BigBossView.h"
#include "game/gameplay/bigboss/GrowthBarView.h"

namespace Game {

BigBossView& BuildBigBossView(qv::Scene& scene, qv::GameObject* parent);
AttackEffectView& BuildAttackEffectView(qv::Scene& scene, qv::GameObject* parent);
GrowthBarView& BuildGrowthBarView(qv::GameObject& headsUp);
BigBossTextView& BuildBigBossTextView(qv::GameObject& headsUp);

}  // namespace Game
