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

#include <string>
#include <vector>

namespace Game {

struct HeadsUpButtons {
    SettingsButtonView* Settings = nullptr;
    MonstersButtonView* Monsters = nullptr;
    NoAdsButtonView* NoAds = nullptr;
    RestartButtonView* Restart = nullptr;
    ButtonsLayoutView* Column = nullptr;
};

HeadsUpButtons BuildHeadsUpButtons(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites);

/// Gathers the buttons the features stand down the left edge of `headsUp` under the settings button (those of
/// `names` that were built, in that order) into a column that closes its gap when one of them is hidden, as
/// a feature that is not open yet hides its button. Call it once every feature's button is built.
///
///     BuildLeftColumn(canvas.Owner(), {"CharactersButton", "SkinShopButton", "BadgesButton", "MissionsButton"});
ButtonsLayoutView* BuildLeftColumn(qv::GameObject& headsUp, const std::vector<std::string>& names);

}  // namespace Game
