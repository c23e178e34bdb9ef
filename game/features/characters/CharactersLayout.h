#pragma once
// Builds the characters feature's interface: the heads-up button (on the heads-up canvas), the first level's
// introduction popup and the collection popup with its tooltip (under the popups' element). Each popup holds
// one card per character, three to a row, up to twelve.
//
//     CharactersViews views = BuildCharactersViews(scene, canvas.Owner(), PopupsRoot(canvas), sprites,
//                                                  charactersSettings.TotalSkins());
//
// Views sit on their roots, which start inactive; the characters feature finds them with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/characters/BaseCharactersPopupView.h"
#include "game/features/characters/CharactersButtonView.h"
#include "game/features/characters/CharactersTooltipView.h"

namespace Game {

struct CharactersViews {
    CharactersButtonView* Button = nullptr;
    CharactersIntroPopupView* IntroPopup = nullptr;
    CharactersPopupView* Popup = nullptr;
    CharactersTooltipView* Tooltip = nullptr;
};

/// Most cards a popup holds.
inline constexpr int kMaxCharacterCards = 12;

CharactersViews BuildCharactersViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                     qv::ui::SpriteLibrary& sprites, int characters);

CharactersButtonView& BuildCharactersButtonView(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites);
CharactersIntroPopupView& BuildCharactersIntroPopupView(qv::Scene& scene, qv::GameObject* parent,
                                                        qv::ui::SpriteLibrary& sprites, int characters);
/// The collection popup; its tooltip is built inside it, over the grid.
CharactersPopupView& BuildCharactersPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites,
                                              int characters, CharactersTooltipView** tooltip = nullptr);

}  // namespace Game
