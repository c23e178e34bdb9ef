#pragma once
// Builds the level ribbon and the level-progress bar inside the safe area of `headsUp`, at its top middle,
// between the corner buttons' columns. Both start hidden.
//
//     LevelViews level = BuildLevelViews(canvas.Owner(), sprites, progressSettings.LevelsInBar);
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/hud/LevelNumberView.h"
#include "game/ui/hud/LevelsProgressView.h"

namespace Game {

struct LevelViews {
    LevelNumberView* Number = nullptr;
    LevelsProgressView* Progress = nullptr;
};

LevelViews BuildLevelViews(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites, int points);

}  // namespace Game
