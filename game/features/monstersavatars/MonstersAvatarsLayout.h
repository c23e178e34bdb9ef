#pragma once
// Builds the heads-up row of squad avatars: up to three round portraits side by side in the top right corner,
// beside the counters, each with a small health bar; all hidden until their controllers show them.
//
//     MonstersAvatarsLayoutView& row = BuildMonstersAvatarsViews(canvas.Owner());
#include "engine/scene/GameObject.h"
#include "game/features/monstersavatars/MonstersAvatarsLayoutView.h"

namespace Game {

/// As many views as a squad has members at most.
inline constexpr int kMonsterAvatarViews = 3;

MonstersAvatarsLayoutView& BuildMonstersAvatarsViews(qv::GameObject& canvas);

}  // namespace Game
