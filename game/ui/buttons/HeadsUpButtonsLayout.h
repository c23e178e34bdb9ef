#pragma once
// Builds the heads-up buttons between levels inside the safe area of `headsUp`: settings in the top-left
// corner (the characters button stands below it), the monsters collection and the removal of advertisements
// in a column under the gems balance that closes its gap when one of them hides, and the development
// builds' restart button in the top-right corner, shown only during the run. All start hidden.
//
//     HeadsUpButtons buttons = BuildHeadsUpButtons(canvas.Owner(), sprites);
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/buttons/ButtonsLayoutView.h"
#include "game/ui/buttons/HeadsUpButtonViews.h"

namespace Game {

struct HeadsUpButtons {
    SettingsButtonView* Settings = nullptr;
    MonstersButtonView* Monsters = nullptr;
    NoAdsButtonView* NoAds = nullptr;
    RestartButtonView* Restart = nullptr;
    ButtonsLayoutView* Column = nullptr;
};

HeadsUpButtons BuildHeadsUpButtons(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
